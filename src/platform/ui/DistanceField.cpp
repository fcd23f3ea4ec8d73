/*
 * Turns a figure's contours into bytes that tell how deep each texel lies. Each piece is measured
 * by itself, its segments giving the distance and its crossings telling inside from outside, and
 * Combine merges it into the depths of the whole figure. Clear must come before each piece, as one
 * Measurement serves them all.
 */
#include "platform/ui/DistanceField.h"

#include <limits>

namespace wardsim {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

// One piece, measured in texels: the squared distance to its nearest segment, and the winding number.
class Measurement {
public:
    explicit Measurement(glm::ivec2 size) : size(size) {}

    void Clear() {
        // Texels that no segment reaches keep this distance and end up at either end of the byte
        // range.
        squared.assign(static_cast<size_t>(size.x) * size.y, kFar);
        crossings.assign(squared.size(), 0);
    }

    // Only the texels within reach of a segment can be nearest to it and matter.
    void AddSegment(Vec2 from, Vec2 to, float reach) {
        const glm::ivec2 first = glm::max(glm::ivec2(glm::min(from, to) - reach), 0);
        const glm::ivec2 last = glm::min(glm::ivec2(glm::max(from, to) + reach), size - 1);
        const Vec2 along = to - from;
        // The lower bound allows for a segment of no length, which measures the distance to a
        // point.
        const float inverse = 1 / std::max(LengthSquared(along), 1e-8f);
        for (int y = first.y; y <= last.y; y++) {
            for (int x = first.x; x <= last.x; x++) {
                const Vec2 p = Vec2(x, y) - from;
                float& nearest = squared[y * size.x + x];
                nearest = std::min(nearest, LengthSquared(p - along * Clamp01(glm::dot(p, along) * inverse)));
            }
        }
    }

    void AddCrossings(Vec2 from, Vec2 to) {
        const int end = std::min(static_cast<int>(std::ceil(std::max(from.y, to.y))), size.y);
        // The upper end is left out, so a corner lying on a row counts once: an edge from 1.2 to 4
        // crosses rows 2 and 3, and the next one up begins with 4. Level edges cross no row, which
        // avoids a division by zero.
        for (int y = std::max(static_cast<int>(std::ceil(std::min(from.y, to.y))), 0); y < end; y++) {
            const float at = Lerp(from.x, to.x, (static_cast<float>(y) - from.y) / (to.y - from.y));
            // Clamped, not dropped, or the row would no longer add up to nothing.
            const int x = std::clamp(static_cast<int>(std::ceil(at)), 0, size.x - 1);
            crossings[y * size.x + x] += to.y > from.y ? 1 : -1;
        }
    }

    // Every row's crossings add up to nothing, so one running sum serves all rows.
    void Combine(std::vector<float>& depths, float radius, bool cuts) const {
        int winding = 0;
        for (size_t i = 0; i < depths.size(); i++) {
            winding += crossings[i];
            const float depth = radius + (winding != 0 ? 1.0f : -1.0f) * std::sqrt(squared[i]);
            // Adding keeps the greater depth. Where the figure is 5 deep and a cut is 3 deep,
            // min(5, -3) leaves the texel 3 outside.
            depths[i] = cuts ? std::min(depths[i], -depth) : std::max(depths[i], depth);
        }
    }

private:
    glm::ivec2 size;
    std::vector<float> squared;
    std::vector<int> crossings;
};

Rect BoundsOf(const Figure& figure) {
    Rect box = Rect::Empty();
    for (const Figure::Piece& piece : figure.pieces) {
        // A cut only takes away, so it cannot widen the box.
        if (piece.cuts) continue;
        for (const auto& contour : piece.contours) {
            for (const Vec2& p : contour) box = box.With(p - piece.radius).With(p + piece.radius);
        }
    }
    return box;
}

}  // namespace

DistanceField::DistanceField(const Figure& figure, float texelsPerUnit) {
    const Rect box = BoundsOf(figure);
    // Nothing to draw: size stays 0 and texels stays empty.
    if (box.min.x > box.max.x) return;
    size = glm::ivec2(glm::ceil(box.Size() * texelsPerUnit + 2 * kSpread));
    bounds.min = box.min - kSpread / texelsPerUnit;
    // Taken from the rounded size, so that texels and bounds match exactly. At 0.8 texels a unit,
    // a box 10 wide takes 8 + 18 = 26 texels, or 32.5 units.
    bounds.max = bounds.min + Vec2(size) / texelsPerUnit;
    // The half moves whole numbers onto the texels' centres.
    const auto toTexels = [&](Vec2 point) { return (point - bounds.min) * texelsPerUnit - 0.5f; };

    std::vector<float> depths(static_cast<size_t>(size.x) * size.y, -kSpread);
    Measurement measurement(size);
    // Cuts come last, so they go through all added pieces, whatever their order in the figure.
    for (const bool cuts : {false, true}) {
        for (const Figure::Piece& piece : figure.pieces) {
            if (piece.cuts != cuts) continue;
            const float radius = piece.radius * texelsPerUnit;
            measurement.Clear();
            for (const auto& contour : piece.contours) {
                for (size_t i = 0; i < contour.size(); i++) {
                    // A filled contour closes on its first point. An open one ends by joining its
                    // last point to itself, which makes a single point a dot.
                    const size_t next = piece.filled ? (i + 1) % contour.size() : std::min(i + 1, contour.size() - 1);
                    measurement.AddSegment(toTexels(contour[i]), toTexels(contour[next]), radius + kSpread);
                    if (piece.filled) measurement.AddCrossings(toTexels(contour[i]), toTexels(contour[next]));
                }
            }
            measurement.Combine(depths, radius, cuts);
        }
    }

    texels.resize(depths.size());
    std::ranges::transform(depths, texels.begin(), [](float depth) {
        // A depth of 4.5 gives 0.75 of the range, or 191.
        return static_cast<uint8_t>(std::lround(255 * Clamp01(0.5f + depth / (2 * kSpread))));
    });
}

}  // namespace wardsim
