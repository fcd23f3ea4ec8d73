#include "platform/render/ShadowCasting.h"

#include "platform/render/Lighting.h"

namespace wardsim::ShadowCasting {
namespace {

constexpr float kContactWidth = 1.1f;   // of the soft edge around a footprint
constexpr float kContactHeight = 3.0f;  // what is higher off the floor leaves none
constexpr float kLeastFootprint = 0.45f;
constexpr float kMostSpan = 32;  // in rim widths: wider footprints fade over a wider rim

// A rectangle under the footprint of a patch, fading out over its rim: four corners, each of which knows how far it
// lies from the rectangle's sides, from which the mask's shader makes the fade.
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

    // Across each axis, in rim widths: the whole span, which a byte holds to an eighth of a width.
    const auto span = [](Vec3 half) {
        return std::min(kMostSpan, 2 * (glm::length(half) + kContactWidth) / kContactWidth);
    };
    const Vec2 across{span(u), span(v)};
    const Vec3 rimU = Normalised(u) * kContactWidth, rimV = Normalised(v) * kContactWidth;
    const Vec3 centre = Flat(world * Vec4(patch.bounds.centre, 1)) + kUp * strength;
    const uint32_t first = list.vertices.Size();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 sign = corner * 2.0f - 1.0f;
        const Vec2 fromLow = corner * across, fromHigh = (1.0f - corner) * across;
        list.AddVertex(centre + (u + rimU) * sign.x + (v + rimV) * sign.y,
                       Lighting::Pack(Vec3(fromLow.x, fromHigh.x, fromLow.y) / kMostSpan, fromHigh.y / kMostSpan));
    }
    AddQuad(list.layers[DrawList::kShadow], first, first + 1, first + 2, first + 3);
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
            *vertex++ = SunVertex(OnFloor(world * Vec4(point.position, 1)));
        list.vertices.Keep(vertex);
        ListFacing(list.layers[DrawList::kShadow], caster.Triangles(patch), toSun, base);

        const float nearness = 1 - std::max(0.0f, bounds.Min().y - Renderer::kFloorHeight) / kContactHeight;
        if (nearness > 0.2f && patch.footprint > 0) AddContact(list, patch, world, nearness);
    }
}

}  // namespace wardsim::ShadowCasting
