/*
 * Builds the triangles of lines and cloths straight in world space. AddLines draws each line as a
 * row of chevrons or a continuous band in the blended layer; AddCloths passes over cloths out of
 * view, and puts the others in the solid layer and their shade in the shadow layer. Indices count
 * from the size of the vertex list before a piece is added, so the order in which vertices go in
 * must match the quads.
 */
#include "platform/render/Strips.h"

#include "platform/physics/Cloth.h"
#include "platform/render/Lighting.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ShadowCasting.h"

namespace wardsim {
namespace {

constexpr float kOutlineWidth = 0.14f;

// Walks a line by distance.
class LineWalk {
public:
    explicit LineWalk(std::span<const Vec3> points) : points(points) {
        for (size_t i = 1; i < points.size(); i++) length += glm::distance(points[i - 1], points[i]);
    }

    // Distances off either end give the end point. With legs of 3 and 4, a distance of 5 lies
    // halfway along the second.
    Vec3 At(float distance) const {
        for (size_t i = 1; i < points.size(); i++) {
            const float leg = glm::distance(points[i - 1], points[i]);
            if (distance < leg) return Lerp(points[i - 1], points[i], std::max(0.0f, distance) / std::max(leg, 1e-5f));
            distance -= leg;
        }
        return points.back();
    }

    float length = 0;

private:
    // A view, not a copy: the line's points must stay as they are while the walk is in use.
    std::span<const Vec3> points;
};

void AddChevron(DrawList& list, Vec3 centre, Vec3 forward, float halfWidth, float margin, Color color) {
    const Vec3 side = glm::cross(kUp, forward) * (halfWidth + margin);
    const Vec3 sweep = forward * (halfWidth + margin) * 0.7f;
    const Vec3 thickness = forward * (halfWidth * 0.36f + margin * 1.25f);
    // The arms sweep back by 0.7 of the half width, so a tip 0.35 ahead leaves the chevron
    // balanced about its centre. The margin is left out, which keeps an outline around the same
    // tip.
    const Vec3 tip = centre + forward * halfWidth * 0.35f;
    const uint32_t first = list.vertices.Size();
    for (const Vec3& spine : {tip - sweep - side, tip, tip - sweep + side}) {
        list.AddVertex(spine + thickness, color.Packed());
        list.AddVertex(spine - thickness, color.Packed());
    }
    // The spine gives three pairs of vertices, front then back; each arm joins two neighbouring
    // pairs, and both share the tip's.
    for (const uint32_t i : {first, first + 2}) AddQuad(list.layers[DrawList::kBlended], i, i + 1, i + 3, i + 2);
}

void AddChevrons(DrawList& list, const LineRenderer& line) {
    const LineWalk walk(line.points);
    const float spacing = std::max(line.patternLength, 0.1f);

    // Counted from the far end, so that the pattern stays put while the near end follows a walker.
    const float last = walk.length - (std::ceil(line.textureOffset.x) - line.textureOffset.x) * spacing;
    // With a length of 10, a spacing of 2 and an offset of 0.25, the last chevron is at 8.5 and
    // the others at 6.5, 4.5, 2.5 and 0.5.
    for (int i = 0; static_cast<float>(i) * spacing < last; i++) {
        const float along = last - static_cast<float>(i) * spacing;
        const Vec3 centre = walk.At(along) + kUp * line.lift;
        // Measured over a whole spacing, so that chevrons turn gradually round a corner.
        const Vec3 forward = Normalised(Flat(walk.At(along + spacing / 2) - walk.At(along - spacing / 2)));
        // Chevrons grow from nothing over the first spacing and shrink over the last one before
        // the end gap, so none pops in or out as the pattern moves. Inside the gap the size is 0.
        const float grown = Clamp01(std::min(along, walk.length - line.endGap - along) / spacing);
        const float halfWidth = line.width / 2 * grown;
        if (line.outline.a > 0) {
            // Added first and a little lower, so that the chevron itself lies over its outline.
            AddChevron(list, centre - kUp * 0.02f, forward, halfWidth, kOutlineWidth * grown, line.outline);
        }
        AddChevron(list, centre, forward, halfWidth, 0, line.color);
    }
}

void AddBand(DrawList& list, const LineRenderer& line) {
    const std::vector<Vec3>& points = line.points;
    for (size_t i = 0; i < points.size(); i++) {
        // The first point has nothing before it and the last nothing after, so one direction is
        // zero there and the other decides alone. At a corner their sum points halfway between
        // them.
        const Vec3 before = Normalised(points[i] - points[i > 0 ? i - 1 : i]);
        const Vec3 after = Normalised(points[std::min(i + 1, points.size() - 1)] - points[i]);
        const Vec3 side = Normalised(glm::cross(kUp, before + after)) * line.width / 2.0f;
        const uint32_t left = list.AddVertex(points[i] + kUp * line.lift - side, line.color.Packed());
        list.AddVertex(points[i] + kUp * line.lift + side, line.color.Packed());
        // Each point adds exactly two vertices, so the pair before it starts at left - 2.
        if (i > 0) AddQuad(list.layers[DrawList::kBlended], left - 2, left - 1, left + 1, left);
    }
}

// Adds indices only: the caller must add rows times columns vertices, row by row, starting at
// `first`. Three rows of four make six quads.
void AddSheet(Indices& indices, uint32_t first, int rows, int columns) {
    for (int row = 0; row + 1 < rows; row++) {
        for (int column = 0; column + 1 < columns; column++) {
            const uint32_t corner = first + row * columns + column;
            AddQuad(indices, corner, corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

void AddCloth(DrawList& list, const WorldView& view, Cloth& cloth) {
    const std::span<const Vec3> points = cloth.Simulate();
    // Clamping lets the slopes below ask for neighbours past the edge; the difference there spans
    // one row instead of two, which does not matter once the normal is normalised.
    const auto at = [&](int column, int row) {
        return points[std::clamp(row, 0, cloth.rows - 1) * cloth.columns + std::clamp(column, 0, cloth.columns - 1)];
    };

    AddSheet(list.layers[DrawList::kSolid], list.vertices.Size(), cloth.rows, cloth.columns);
    for (int row = 0; row < cloth.rows; row++) {
        for (int column = 0; column < cloth.columns; column++) {
            // Taken to one side only: across a whole pleat the slopes would cancel, and it would look flat.
            const int left = std::min(column, cloth.columns - 2);
            const Vec3 across = at(left + 1, row) - at(left, row);
            Vec3 normal = Normalised(glm::cross(across, at(column, row + 1) - at(column, row - 1)));
            const Vec3 point = at(column, row);
            // A cloth is seen from both sides, so the normal is turned to the one that faces the
            // eye.
            if (glm::dot(normal, view.eye - point) < 0) normal = -normal;
            // Leaning the normal upwards gives a hanging cloth some of the light from above: a
            // level normal ends up with about 0.29 of its length upwards.
            list.AddVertex(point, Lighting::Lit(cloth.color, Normalised(normal + kUp * 0.3f), point.y));
        }
    }

    if (!view.shadows) return;
    // The shade needs vertices of its own, flat on the floor, but the grid is the same and so are
    // its quads.
    AddSheet(list.layers[DrawList::kShadow], list.vertices.Size(), cloth.rows, cloth.columns);
    for (const Vec3& point : points) list.vertices.Add(ShadowCasting::SunVertex(ShadowCasting::OnFloor(point)));
}

}  // namespace

void AddLines(DrawList& list) {
    for (const LineRenderer* line : LineRenderer::AllLive()) {
        // A single point has no direction, and LineWalk needs at least one point to return.
        if (line->points.size() < 2) continue;
        if (line->pattern == LineRenderer::Pattern::Chevrons) {
            AddChevrons(list, *line);
        } else {
            AddBand(list, *line);
        }
    }
}

void AddCloths(DrawList& list, const WorldView& view) {
    for (Cloth* cloth : Cloth::AllLive()) {
        const Vec3 scale = glm::abs(cloth->GetObject().WorldScale());
        // The longer scaled side counts in every direction, as the cloth may hang or swing any way
        // from its position: 2 by 3 scaled by (1, 2) reaches 6.
        const float reach = std::max(cloth->size.x * scale.x, cloth->size.y * scale.y);
        if (view.frustum.Touches({cloth->Position(), Vec3(reach)})) AddCloth(list, view, *cloth);
    }
}

}  // namespace wardsim
