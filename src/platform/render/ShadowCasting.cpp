#include "platform/render/ShadowCasting.h"

#include "platform/render/Lighting.h"

namespace wardsim::ShadowCasting {
namespace {

constexpr float kContactWidth = 1.1f;   // of the soft edge around a footprint
constexpr float kContactHeight = 3.0f;  // what is higher off the floor leaves none
constexpr float kLeastFootprint = 0.45f;

// An octagon of nothing around the dark footprint of a patch.
void AddContact(DrawList& list, const Surface::Patch& patch, const Mat4& world, float strength) {
    // The footprint is spanned by the two axes that lie most nearly level, so that it turns with the object.
    int upright = 0;
    const auto steepness = [&](int axis) { return std::abs(Normalised(Vec3(world[axis])).y); };
    for (const int axis : {1, 2}) upright = steepness(axis) > steepness(upright) ? axis : upright;
    const auto halfSide = [&](int axis) {
        return Flat(world[axis % 3]) * patch.bounds.extent[axis % 3] * patch.footprint;
    };
    const Vec3 u = halfSide(upright + 1);
    const Vec3 v = halfSide(upright + 2);
    if (std::max(glm::length(u), glm::length(v)) < kLeastFootprint) return;

    const Vec3 centre = world * Vec4(patch.bounds.centre, 1);
    const uint32_t dark = Lighting::Pack({0, strength, 0}, 0);
    const std::array<Vec2, 4> signs{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    const uint32_t first = list.vertices.Size();
    for (int i = 0; i < 4; i++) {
        const Vec3 corner = centre + u * signs[i].x + v * signs[i].y;
        const std::array outwards{Normalised(u) * signs[i].x, Normalised(v) * signs[i].y};
        list.AddVertex(corner, dark);
        list.AddVertex(corner + outwards[i % 2] * kContactWidth, 0);
        list.AddVertex(corner + outwards[1 - i % 2] * kContactWidth, 0);
    }
    Indices& indices = list.layers[DrawList::kShadow];
    AddQuad(indices, first, first + 3, first + 6, first + 9);
    for (uint32_t i = 0; i < 4; i++) {
        const uint32_t corner = first + 3 * i;
        const uint32_t next = first + 3 * ((i + 1) % 4);
        AddTriangle(indices, corner, corner + 1, corner + 2);
        AddQuad(indices, corner, corner + 2, next + 1, next);
    }
}

}  // namespace

Vec3 OnFloor(Vec3 point) {
    const float height = std::max(0.0f, point.y - Renderer::kFloorHeight);
    return point - Lighting::kToSun * (height / Lighting::kToSun.y);
}

Bounds Reach(const Bounds& caster) {
    const Vec3 margin{kContactWidth, 0, kContactWidth};
    const Vec3 floor = kUp * Renderer::kFloorHeight;
    return Bounds::Between(Flat(caster.Min()) + floor - margin, Flat(OnFloor(caster.Max())) + floor + margin);
}

void Add(DrawList& list, const WorldView& view, const Surface& caster, const Mat4& world, const Mat4& toLocal) {
    const Vec4 toSun = toLocal * Vec4(Lighting::kToSun, 0);
    for (const Surface::Patch& patch : caster.patches) {
        const Bounds bounds = patch.bounds.Moved(world);
        if (bounds.Max().y <= kGroundTop || !view.frustum.Touches(Reach(bounds))) continue;

        const uint32_t base = list.vertices.Size();
        Vertex* vertex = list.vertices.Room(patch.pointCount);
        for (const Surface::Point& point : caster.Points(patch))
            *vertex++ = {OnFloor(world * Vec4(point.position, 1)), kSunShade};
        list.vertices.Keep(vertex);
        ListFacing(list.layers[DrawList::kShadow], caster.Triangles(patch), toSun, base);

        const float nearness = 1 - std::max(0.0f, bounds.Min().y - Renderer::kFloorHeight) / kContactHeight;
        if (nearness > 0.2f && patch.footprint > 0) AddContact(list, patch, world, nearness);
    }
}

}  // namespace wardsim::ShadowCasting
