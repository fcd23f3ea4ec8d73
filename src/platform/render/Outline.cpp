/*
 * Turns closed contours into the faces of a flat or extruded figure. Extrude splits the contours
 * into edges that run upwards, Fill cuts these into trapezoids, and each trapezoid becomes a front
 * face and, if asked for, a back one. The walls come straight from the contours.
 */
#include "platform/render/Outline.h"

#include <algorithm>

namespace wardsim {
namespace {

// Low lies strictly below high, as Extrude leaves out level edges, so At never divides by zero.
// The winding is 1 where the contour ran upwards and -1 where it ran down.
struct Edge {
    Vec2 low;
    Vec2 high;
    int winding;

    Vec2 At(float y) const { return {Lerp(low.x, high.x, (y - low.y) / (high.y - low.y)), y}; }
};

// Points into the edges given to Fill, which must outlive it and not move.
struct Trapezoid {
    const Edge* left;
    const Edge* right;
    float bottom;
    float top;
};

// Cuts the figure into level bands at every corner. Unlike ear clipping, this takes holes and overlaps as they come.
std::vector<Trapezoid> Fill(const std::vector<Edge>& edges) {
    std::vector<float> levels;
    for (const Edge& edge : edges) levels.insert(levels.end(), {edge.low.y, edge.high.y});
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    std::vector<Trapezoid> pieces;
    std::vector<const Edge*> crossing;
    for (size_t band = 0; band + 1 < levels.size(); band++) {
        const float bottom = levels[band];
        const float top = levels[band + 1];
        crossing.clear();
        for (const Edge& edge : edges) {
            // Levels lie at every corner, so an edge either spans a band or stays out of it.
            if (edge.low.y <= bottom && edge.high.y >= top) crossing.push_back(&edge);
        }
        // Compared at mid-height, because edges that share a corner have the same x at the band's
        // end.
        std::ranges::sort(crossing, {}, [&](const Edge* edge) { return edge->At((bottom + top) / 2).x; });

        int winding = 0;
        const Edge* left = nullptr;
        for (const Edge* edge : crossing) {
            // A piece opens where the winding leaves 0 and closes where it returns. Across a
            // square from 0 to 4 with an opposite hole from 1 to 3 the sums are -1, 0, -1, 0,
            // giving pieces 0 to 1 and 3 to 4.
            if (winding == 0) left = edge;
            winding += edge->winding;
            if (winding != 0) continue;
            // The same two edges going on from the band below make that piece taller instead of
            // adding another. Comparing floats exactly works, as both come from the same level.
            const auto below = std::ranges::find_if(pieces, [&](const Trapezoid& piece) {
                return piece.left == left && piece.right == edge && piece.top == bottom;
            });
            if (below == pieces.end()) {
                pieces.push_back({left, edge, bottom, top});
            } else {
                below->top = top;
            }
        }
    }
    return pieces;
}

}  // namespace

void Outline::Extrude(PatchWriter& writer, float depth, bool hasBack) const {
    std::vector<Edge> edges;
    float area = 0;
    for (const std::vector<Vec2>& contour : contours) {
        for (size_t i = 0; i < contour.size(); i++) {
            const Vec2 from = contour[i];
            const Vec2 to = contour[(i + 1) % contour.size()];
            // Sums to twice the signed area, positive when the figure as a whole runs
            // counter-clockwise.
            area += from.x * to.y - to.x * from.y;
            if (from.y != to.y) edges.push_back(from.y < to.y ? Edge{from, to, 1} : Edge{to, from, -1});
        }
    }

    const float half = depth / 2;
    for (const auto& [left, right, bottom, top] : Fill(edges)) {
        for (const float side : {-1.0f, 1.0f}) {
            if (side > 0 && !hasBack) continue;
            const float z = side * half;
            writer.AddFace({Vec3(left->At(bottom), z), Vec3(right->At(bottom), z), Vec3(right->At(top), z),
                            Vec3(left->At(top), z)},
                           kForward * side);
        }
    }
    if (depth <= 0) return;

    for (const std::vector<Vec2>& contour : contours) {
        for (size_t i = 0; i < contour.size(); i++) {
            const Vec2 from = contour[i];
            const Vec2 to = contour[(i + 1) % contour.size()];
            if (from == to) continue;
            // The right-hand side of the way the contour runs. From (0,0) to (1,0) that is (0,-1),
            // outside a counter-clockwise square. One sign serves all contours: a hole runs the
            // other way, so its walls face into the hole.
            const Vec3 outward = Vec3(to.y - from.y, from.x - to.x, 0) * (area > 0 ? 1.0f : -1.0f);
            writer.AddFace({Vec3(from, -half), Vec3(to, -half), Vec3(to, half), Vec3(from, half)}, outward);
        }
    }
}

}  // namespace wardsim
