// The walkable cells of one tile of the mesh, one bit each. The floor is flat, so this takes the place of Recast's
// voxels: a whole tile is painted and eroded in a few microseconds, and an unchanged one is recognised at once.
#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "platform/base/Math.h"

namespace wardsim {

class Object;

// A turned rectangle on the floor plan.
struct Footprint {
    Vec2 centre{0};
    Vec2 axis{1, 0};  // of halfSize.x
    Vec2 halfSize{0};

    // A box of that size round `centre` in the object's space, turned and scaled with it. Empty if it has no area.
    static Footprint OfBox(const Object& object, Vec3 centre, Vec3 size);

    bool IsEmpty() const { return std::max(halfSize.x, halfSize.y) < 0.01f; }
    Rect Bounds(float margin) const;

    // Between the plan and the rectangle's own frame, whose x runs along `axis`.
    Vec2 ToLocal(Vec2 point) const { return Along(point - centre); }
    Vec2 Along(Vec2 offset) const { return {glm::dot(offset, axis), offset.y * axis.x - offset.x * axis.y}; }
    Vec2 ToPlan(Vec2 local) const { return centre + axis * local.x + Vec2(-axis.y, axis.x) * local.y; }

    bool operator==(const Footprint&) const = default;
};

struct TileCoord {
    int x = 0;
    int z = 0;

    auto operator<=>(const TileCoord&) const = default;
};

class TileMask {
public:
    static constexpr float kCellSize = 0.25f;
    static constexpr int kCells = 48;  // along a tile's side
    static constexpr float kTileSize = kCells * kCellSize;
    static constexpr int kBorder = 2;  // cells of the neighbours that are kept, so that the edges can be joined

    static TileCoord TileAt(Vec2 point);
    static Rect Bounds(TileCoord tile);

    // In this order. Both round in the walker's favour.
    void AddFloor(TileCoord tile, const Footprint& floor);
    void KeepClearOfEdges();
    void CutBlocker(TileCoord tile, const Footprint& blocker);

    bool IsWalkable(int x, int z) const { return rows[z + kMargin] >> (x + kMargin) & 1; }  // from -kBorder
    bool IsEmpty() const { return *this == TileMask(); }
    auto operator<=>(const TileMask&) const = default;

private:
    static constexpr int kSide = 64;
    static constexpr int kMargin = (kSide - kCells) / 2;

    void Paint(TileCoord tile, const Footprint& footprint, float margin, bool walkable);

    std::array<uint64_t, kSide> rows{};
};

}  // namespace wardsim
