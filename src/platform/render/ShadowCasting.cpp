#include "platform/render/ShadowCasting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Lighting.h"

namespace wardsim::ShadowCasting {
namespace {

constexpr float kContactWidth = 1.1f;   // of the soft edge around a footprint
constexpr float kContactHeight = 3.0f;  // what is higher off the floor leaves none
constexpr float kLeastFootprint = 0.45f;
constexpr float kMostSpan = 32;    // in rim widths: wider footprints fade over a wider rim
constexpr float kPenumbra = 0.8f;  // the width over which the sun's shadow fades out, across its outline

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

// The outline of points on the floor, anticlockwise seen from above, in `hull`.
void Outline(std::vector<Vec2>& points, std::vector<Vec2>& hull) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    hull.clear();
    const auto turnsLeft = [&](Vec2 next) {
        const Vec2 a = hull[hull.size() - 2], b = hull.back();
        return (b.x - a.x) * (next.y - a.y) - (b.y - a.y) * (next.x - a.x) > 1e-6f;
    };
    for (int pass = 0; pass < 2; pass++) {
        const size_t start = hull.size();
        for (size_t i = 0; i < points.size(); i++) {
            const Vec2 point = pass == 0 ? points[i] : points[points.size() - 1 - i];
            while (hull.size() >= start + 2 && !turnsLeft(point)) hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();  // each half's last point starts the other
    }
}

// The shadow of what is convex is the outline of its points, flattened along the sun. It is drawn as a fan of one
// triangle a side, grown by half the penumbra; each corner knows how far it lies from that side, in penumbras, so that
// the shade fades out over the outline.
void AddConvex(DrawList& list, std::span<const Surface::Point> points, const Mat4& world) {
    if (points.size() < 3) return;
    thread_local std::vector<Vec2> flat, hull;
    flat.clear();
    for (const Surface::Point& point : points) flat.push_back(OnPlan(OnFloor(world * Vec4(point.position, 1))));
    Outline(flat, hull);
    const size_t sides = hull.size();
    if (sides < 3) return;

    Vec2 centre{0};
    for (const Vec2& corner : hull) centre += corner;
    centre /= static_cast<float>(sides);
    const auto outward = [&](size_t side) {
        const Vec2 along = Normalised(hull[(side + 1) % sides] - hull[side]);
        return Vec2(along.y, -along.x);
    };
    thread_local std::vector<Vec2> grown;
    grown.clear();
    for (size_t corner = 0; corner < sides; corner++) {
        const Vec2 before = outward((corner + sides - 1) % sides), after = outward(corner);
        const float mitre = std::max(0.3f, 1 + glm::dot(before, after));
        grown.push_back(hull[corner] + (before + after) * (0.5f * kPenumbra / mitre));
    }
    const auto at = [](Vec2 plan, float penumbras) {
        const auto fade = static_cast<uint32_t>(std::lround(std::clamp(penumbras / kMostSpan, 0.0f, 1.0f) * 255));
        return Vertex{{plan.x, -1, plan.y}, 0xffffff00u | fade};
    };
    Indices& shadow = list.layers[DrawList::kShadow];
    for (size_t side = 0; side < sides; side++) {
        const Vec2 from = grown[side], to = grown[(side + 1) % sides];
        const float inside = glm::dot(from - centre, outward(side)) / kPenumbra;
        const uint32_t first = list.vertices.Size();
        list.vertices.Add(at(centre, inside));
        list.vertices.Add(at(from, 0));
        list.vertices.Add(at(to, 0));
        shadow.Add(first);
        shadow.Add(first + 1);
        shadow.Add(first + 2);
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

        if (patch.convex) {
            AddConvex(list, caster.Points(patch), world);
        } else {
            const uint32_t base = list.vertices.Size();
            Vertex* vertex = list.vertices.Room(patch.pointCount);
            for (const Surface::Point& point : caster.Points(patch))
                *vertex++ = SunVertex(OnFloor(world * Vec4(point.position, 1)));
            list.vertices.Keep(vertex);
            ListFacing(list.layers[DrawList::kShadow], caster.Triangles(patch), toSun, base);
        }

        const float nearness = 1 - std::max(0.0f, bounds.Min().y - Renderer::kFloorHeight) / kContactHeight;
        if (nearness > 0.2f && patch.footprint > 0) AddContact(list, patch, world, nearness);
    }
}

}  // namespace wardsim::ShadowCasting
