#pragma once

#include <limits>
#include <optional>

#include "platform/physics/Collider.h"

namespace wardsim {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;
};

namespace Physics {

// The App's, at 50 Hz: sends all exits, then all enters, then all stays.
void Step();

// The nearest collider along a ray. Characters and untagged triggers are see-through, so that a room-sized trigger
// cannot swallow a tap.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());

// Visits the characters that were within reach of a point on the floor plan at the last step.
void ForEachCharacterNear(Vec3 point, float reach, const Function<void(Collider&)>& visit);

}  // namespace Physics
}  // namespace wardsim
