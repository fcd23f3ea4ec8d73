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
    std::span<const Vec3> points;
};

void AddChevron(DrawList& list, Vec3 centre, Vec3 forward, float halfWidth, float margin, Color color) {
    const Vec3 side = glm::cross(kUp, forward) * (halfWidth + margin);
    const Vec3 sweep = forward * (halfWidth + margin) * 0.7f;
    const Vec3 thickness = forward * (halfWidth * 0.36f + margin * 1.25f);
    const Vec3 tip = centre + forward * halfWidth * 0.35f;
    const uint32_t first = list.vertices.Size();
    for (const Vec3& spine : {tip - sweep - side, tip, tip - sweep + side}) {
        list.AddVertex(spine + thickness, color.Packed());
        list.AddVertex(spine - thickness, color.Packed());
    }
    for (const uint32_t i : {first, first + 2}) AddQuad(list.layers[DrawList::kBlended], i, i + 1, i + 3, i + 2);
}

void AddChevrons(DrawList& list, const LineRenderer& line) {
    const LineWalk walk(line.points);
    const float spacing = std::max(line.patternLength, 0.1f);

    // Counted from the far end, so that the pattern stays put while the near end follows a walker.
    const float last = walk.length - (std::ceil(line.textureOffset.x) - line.textureOffset.x) * spacing;
    for (int i = 0; static_cast<float>(i) * spacing < last; i++) {
        const float along = last - static_cast<float>(i) * spacing;
        const Vec3 centre = walk.At(along) + kUp * line.lift;
        const Vec3 forward = Normalised(Flat(walk.At(along + spacing / 2) - walk.At(along - spacing / 2)));
        const float grown = Clamp01(std::min(along, walk.length - along) / spacing);
        const float halfWidth = line.width / 2 * grown;
        if (line.outline.a > 0) {
            AddChevron(list, centre - kUp * 0.02f, forward, halfWidth, kOutlineWidth * grown, line.outline);
        }
        AddChevron(list, centre, forward, halfWidth, 0, line.color);
    }
}

void AddBand(DrawList& list, const LineRenderer& line) {
    const std::vector<Vec3>& points = line.points;
    for (size_t i = 0; i < points.size(); i++) {
        const Vec3 before = Normalised(points[i] - points[i > 0 ? i - 1 : i]);
        const Vec3 after = Normalised(points[std::min(i + 1, points.size() - 1)] - points[i]);
        const Vec3 side = Normalised(glm::cross(kUp, before + after)) * line.width / 2.0f;
        const uint32_t left = list.AddVertex(points[i] + kUp * line.lift - side, line.color.Packed());
        list.AddVertex(points[i] + kUp * line.lift + side, line.color.Packed());
        if (i > 0) AddQuad(list.layers[DrawList::kBlended], left - 2, left - 1, left + 1, left);
    }
}

}  // namespace

void AddLines(DrawList& list) {
    for (const LineRenderer* line : LineRenderer::AllLive()) {
        if (line->points.size() < 2) continue;
        if (line->pattern == LineRenderer::Pattern::Chevrons) {
            AddChevrons(list, *line);
        } else {
            AddBand(list, *line);
        }
    }
}

}  // namespace wardsim
