/*
 * Paints turned rectangles into a grid of bits. Footprint::OfBox flattens a box onto the plan, and
 * Paint finds the run of cells it covers in each row and sets or clears them together. The grid
 * has 64 cells a side, the tile's 48 and 8 more at each end, so KeepClearOfEdges can see past the
 * tile without asking its neighbours.
 */
#include "platform/navigation/TileMask.h"

#include "platform/navigation/NavMesh.h"
#include "platform/scene/Object.h"

namespace wardsim {
namespace {

constexpr int kClearanceCells = static_cast<int>(NavMesh::kClearance / TileMask::kCellSize);
constexpr float kRounding = TileMask::kCellSize * 0.49f;

// Sets bits `first` to `last`, both included. Both must lie in 0 to 63, as a longer shift is
// undefined.
uint64_t Bits(int first, int last) { return (~uint64_t{0} << first) & (~uint64_t{0} >> (63 - last)); }

// Narrows [low, high] to the x for which |x * slope + offset| <= limit.
void Clip(float slope, float offset, float limit, float& low, float& high) {
    if (std::abs(slope) < 1e-5f) {
        // The slope is too flat for x to matter: the row is wholly in or wholly out, and high <
        // low marks it empty. A further Clip cannot undo that.
        if (std::abs(offset) > limit) high = low - 1;
        return;
    }
    const float middle = -offset / slope, half = limit / std::abs(slope);
    low = std::max(low, middle - half);
    high = std::min(high, middle + half);
}

}  // namespace

Footprint Footprint::OfBox(const Object& object, Vec3 centre, Vec3 size) {
    const Mat4& matrix = object.WorldMatrix();
    const Vec3 half = size * 0.5f;
    const Vec2 right = OnPlan(object.Right());
    Footprint footprint{OnPlan(object.ToWorld(centre))};
    if (LengthSquared(right) > 0.01f) footprint.axis = glm::normalize(right);
    for (int i = 0; i < 3; i++) {
        // Adding up the extents of all three edges covers a tilted box whole, while the height of
        // an upright one adds nothing.
        const Vec2 edge = OnPlan(matrix[i]) * half[i];
        footprint.halfSize += glm::abs(footprint.Along(edge));
    }
    return footprint.IsEmpty() ? Footprint() : footprint;
}

Rect Footprint::Bounds(float margin) const {
    const Vec2 half = halfSize + margin, along = glm::abs(axis);
    // With half sizes 3 and 1 and the axis (0, 1), the reach is (1, 3).
    const Vec2 reach = along * half.x + Vec2(along.y, along.x) * half.y;
    return {centre - reach, centre + reach};
}

TileCoord TileMask::TileAt(Vec2 point) {
    // Floor, not a bare cast, which would put -0.5 in tile 0 instead of -1.
    return {static_cast<int>(std::floor(point.x / kTileSize)), static_cast<int>(std::floor(point.y / kTileSize))};
}

Rect TileMask::Bounds(TileCoord tile) {
    return {Vec2(tile.x, tile.z) * kTileSize, Vec2(tile.x + 1, tile.z + 1) * kTileSize};
}

void TileMask::AddFloor(TileCoord tile, const Footprint& floor) { Paint(tile, floor, kRounding, true); }

void TileMask::CutBlocker(TileCoord tile, const Footprint& blocker) {
    Paint(tile, blocker, NavMesh::kClearance - kRounding, false);
}

void TileMask::KeepClearOfEdges() {
    static_assert(kClearanceCells + kBorder <= kMargin);
    // Rows 6 to 57. With a clearance of 4 cells the loop reads rows 2 to 61, inside the grid.
    constexpr int kFirst = kMargin - kBorder, kLast = kSide - 1 - kFirst;
    const auto floor = rows;
    rows = {};
    for (int z = kFirst; z <= kLast; z++) {
        uint64_t column = floor[z];
        // Columns first, then rows, so a cell stays only if the whole 9 by 9 square round it is
        // floor.
        for (int i = 1; i <= kClearanceCells; i++) column &= floor[z - i] & floor[z + i];
        rows[z] = column & Bits(kFirst, kLast);
        for (int i = 1; i <= kClearanceCells; i++) rows[z] &= column << i & column >> i;
    }
}

// Sets or clears the cells whose centres lie in the footprint. The sums are in cells.
void TileMask::Paint(TileCoord tile, const Footprint& footprint, float margin, bool walkable) {
    // Whole numbers fall on cell centres: 0.125 into the tile gives 0.5 + 7.5 = 8, its first own
    // cell.
    const Vec2 centre = (footprint.centre - Bounds(tile).min) / kCellSize + (kMargin - 0.5f);
    const Vec2 half = (footprint.halfSize + margin) / kCellSize, axis = footprint.axis;
    const Vec2 reach = footprint.Bounds(margin).Size() / (2 * kCellSize);
    if (centre.x + reach.x < 0 || centre.x - reach.x > kSide) return;
    const int lastRow = std::min(kSide - 1, static_cast<int>(centre.y + reach.y));
    for (int z = std::max(0, static_cast<int>(centre.y - reach.y)); z <= lastRow; z++) {
        const float dz = static_cast<float>(z) - centre.y;
        float low = -reach.x, high = reach.x;
        // Footprint::Along's two sums for this row, each held within its half size and solved for
        // x.
        Clip(axis.x, dz * axis.y, half.x, low, high);
        Clip(-axis.y, dz * axis.x, half.y, low, high);
        if (low > high) continue;
        const int first = std::max(0, static_cast<int>(std::ceil(centre.x + low)));
        const int last = std::min(kSide - 1, static_cast<int>(std::floor(centre.x + high)));
        if (first <= last) rows[z] = walkable ? rows[z] | Bits(first, last) : rows[z] & ~Bits(first, last);
    }
}

}  // namespace wardsim
