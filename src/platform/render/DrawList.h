// A frame's geometry, lit and in world space. However varied the scene, it is drawn with one call for each list.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Frustum.h"

namespace wardsim {

// A list that is refilled every frame: it keeps its memory, and is written through a plain pointer.
template <class T>
class Refill {
public:
    // Room for up to `most` more. Say with Keep where the writing ended.
    T* Room(size_t most) {
        if (count + most > items.size()) items.resize(count + most);  // spare capacity stays untouched, and so is free
        return items.data() + count;
    }
    void Keep(const T* end) { count = end - items.data(); }
    void Add(std::span<const T> more) { Keep(std::ranges::copy(more, Room(more.size())).out); }
    void Add(const T& item) { Add({&item, 1}); }
    void Clear() { count = 0; }

    uint32_t Size() const { return count; }
    std::span<T> Items() { return {items.data(), count}; }

private:
    std::vector<T> items;
    uint32_t count = 0;
};

struct Vertex {
    Vec3 position;
    uint32_t color = 0;
};

using Indices = Refill<uint32_t>;

inline void AddTriangle(Indices& list, uint32_t a, uint32_t b, uint32_t c) { list.Add(std::array{a, b, c}); }
inline void AddQuad(Indices& list, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    list.Add(std::array{a, b, c, a, c, d});
}

// Lists the triangles that face a point (w = 1) or a direction (w = 0) of their own space.
inline void ListFacing(Indices& list, std::span<const Surface::Triangle> triangles, Vec4 towards, uint32_t base) {
    uint32_t* out = list.Room(triangles.size() * 3);
    for (const Surface::Triangle& triangle : triangles) {
        for (int i = 0; i < 3; i++) out[i] = base + triangle.corners[i];
        out += triangle.Faces(towards) ? 3 : 0;
    }
    list.Keep(out);
}

struct WorldView {
    Frustum frustum;
    Vec3 eye{0};
    Vec3 right = kRight;
    Vec3 up = kUp;
    bool shadows = true;
};

struct DrawList {
    // Ground is what receives shadows. The "merged" lists index the static buffer, and the others `vertices`.
    // Foreground is what shows through walls.
    enum Layer { kSolid, kMergedSolid, kGround, kMergedGround, kForeground, kBlended, kShadow, kLayerCount };

    Refill<Vertex> vertices;
    std::array<Indices, kLayerCount> layers;

    uint32_t AddVertex(Vec3 position, uint32_t color) {
        vertices.Add({position, color});
        return vertices.Size() - 1;
    }

    void Clear() {
        vertices.Clear();
        for (Indices& layer : layers) layer.Clear();
    }
};

}  // namespace wardsim
