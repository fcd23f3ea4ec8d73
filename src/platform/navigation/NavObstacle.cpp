#include "platform/navigation/NavObstacle.h"

#include "platform/navigation/Crowd.h"

namespace wardsim {

void NavObstacle::OnCreate() { Crowd::Current().Add(*this); }
void NavObstacle::OnDestroy() { Crowd::Current().Remove(*this); }

// Turned with its object, and scaled along its own axes.
Footprint NavObstacle::GetFootprint() const {
    const Object& object = GetObject();
    const Vec3 scale = object.WorldScale();
    Footprint footprint{OnPlan(object.ToWorld(centre)), {1, 0}, size * 0.5f * Vec2(scale.x, scale.z)};
    if (const Vec2 right = OnPlan(object.Right()); LengthSquared(right) > 0.01f) footprint.axis = glm::normalize(right);
    return footprint;
}

}  // namespace wardsim
