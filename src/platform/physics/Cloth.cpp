/*
 * Moves a grid of points by position alone: a point's speed is the gap between `points` and
 * `previous`, so whatever shifts a point also changes its speed in the next step. Simulate lays
 * the grid out at rest, or catches it up with the clock in fixed steps. In each step the top row
 * is pinned, the lower rows drift and have overlong threads pulled in, and the colliders push
 * last.
 */
#include "platform/physics/Cloth.h"

#include "platform/physics/Volume.h"

namespace wardsim {
namespace {

constexpr double kStep = 1.0 / 60;
constexpr double kLongestGap = 0.25;  // after longer out of sight, it starts again at rest
constexpr float kInertia = 0.94f;
constexpr float kPullToRest = 0.012f;  // stands in for weight, and keeps the pleats
constexpr float kThickness = 0.3f;

// Threads go slack, but never stretch.
Vec3 Excess(Vec3 span, float restLength) {
    const float length = glm::length(span);
    return length > restLength ? span * (1 - restLength / length) : Vec3(0);
}

}  // namespace

void Cloth::OnEnable() {
    JoinLiveList();
    points.clear();  // so that it starts at rest
}

// Needs at least two columns and two rows, as it divides by one less. At the default depth the
// pleats stand out 0.09 at the top and 0.18 at the bottom.
Vec3 Cloth::RestPoint(int column, int row) const {
    const float across = static_cast<float>(column) / static_cast<float>(columns - 1);
    const float down = static_cast<float>(row) / static_cast<float>(rows - 1);
    const float pleat = (column % 2 ? pleatDepth : -pleatDepth) * Lerp(0.6f, 1.2f, down);
    return GetObject().ToWorld({(across - 0.5f) * size.x, -down * size.y, pleat});
}

std::span<const Vec3> Cloth::Simulate() {
    const size_t count = static_cast<size_t>(columns) * rows;
    if (Time::Now() - simulatedUntil > kLongestGap || points.size() != count) {
        points.clear();
        for (int row = 0; row < rows; row++) {
            for (int column = 0; column < columns; column++) points.push_back(RestPoint(column, row));
        }
        previous = points;
        simulatedUntil = Time::Now();
    }
    // Stops within half a step of the present, so a second call in the same frame moves nothing.
    // The longest gap, 0.25 s, takes 15 steps.
    for (; simulatedUntil + kStep / 2 < Time::Now(); simulatedUntil += kStep) Advance();
    return points;
}

void Cloth::Advance() {
    const float drop = glm::distance(RestPoint(0, 0), RestPoint(0, 1));
    const float weave = 1.3f * glm::distance(RestPoint(0, rows - 1), RestPoint(1, rows - 1));
    for (int column = 0; column < columns; column++) points[column] = RestPoint(column, 0);
    for (int i = columns; i < columns * rows; i++) {
        const Vec3 velocity = (points[i] - previous[i]) * kInertia;
        previous[i] = points[i];
        points[i] += velocity + (RestPoint(i % columns, i / columns) - points[i]) * kPullToRest;
        // The row above has already been corrected, so only the lower point gives way. Sideways,
        // both share the correction.
        points[i] -= Excess(points[i] - points[i - columns], drop);
        if (i % columns == 0) continue;
        const Vec3 excess = Excess(points[i] - points[i - 1], weave) * 0.5f;
        points[i] -= excess;
        points[i - 1] += excess;
    }
    for (const Ref<Collider>& collider : sphereColliders) {
        if (!collider || !collider->GetObject().IsActive()) continue;
        const Volume volume(*collider);
        for (Vec3& point : std::span(points).subspan(columns)) {
            const Vec3 away = point - volume.NearestCorePoint(point);
            // With radius 1, a point 0.8 from the core moves out by 0.5, to 1.3.
            point += Normalised(away) * std::max(0.0f, volume.radius + kThickness - glm::length(away));
        }
    }
}

}  // namespace wardsim
