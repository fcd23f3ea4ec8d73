/*
 * Swings the leaf as a damped spring, then turns it out of the way of characters. The spring acts
 * first in each frame, so that passers have the last word over it, and the limits on speed and on
 * `maxAngle` come after both. Angles are in degrees from the closed rotation.
 */
#include "platform/physics/HingedDoor.h"

#include "platform/physics/Physics.h"

namespace wardsim {
namespace {

constexpr float kStiffness = 30;  // with this damping, it swings past shut once or twice
constexpr float kDamping = 4.5f;
constexpr float kElbowRoom = 0.4f;
constexpr float kFastestPush = 900;  // degrees a second

}  // namespace

void HingedDoor::OnCreate() { closedRotation = GetObject().LocalRotation(); }

void HingedDoor::OnUpdate() {
    const float before = angle;
    const float dt = Time::Delta();
    // Dividing by the damping, rather than subtracting it, keeps a long frame from reversing the
    // speed.
    angularVelocity = (angularVelocity - angle * kStiffness * dt) / (1 + kDamping * dt);
    angle += angularVelocity * dt;
    if (isKinematic || (std::abs(angle) < 0.1f && std::abs(angularVelocity) < 1)) angle = angularVelocity = 0;

    if (!isKinematic) {
        Physics::ForEachCharacterNear(Position(), std::abs(width * GetObject().WorldScale().x) + kElbowRoom,
                                      [this](Collider& c) { YieldTo(c.WorldCentre(), c.WorldRadius() + kElbowRoom); });
        const float limit = kFastestPush * dt;
        angle = std::clamp(std::clamp(angle, before - limit, before + limit), -maxAngle, maxAngle);
    }
    if (angle != before) GetObject().SetLocalRotation(closedRotation * Euler(0, angle, 0));
}

// Seen from the hinge, a passer fills a range of angles. The leaf leaves that range by the nearer side.
void HingedDoor::YieldTo(Vec3 passer, float radius) {
    // The object's own rotation includes the present angle, so the closed one is built from the
    // parent's.
    const Object* parent = GetObject().Parent();
    const Quat closed = parent ? parent->Rotation() * closedRotation : closedRotation;
    const Vec3 offset = glm::conjugate(closed) * Flat(passer - Position()) * (width < 0 ? -1.0f : 1.0f);
    const float distance = glm::length(offset);
    const float length = std::abs(width * GetObject().WorldScale().x);
    if (distance >= length + radius || distance < 1e-3f || length < 1e-3f) return;

    // For a leaf of 3 and a radius of 1.4, a passer 4 away meets the tip, as 16 > 10.96:
    // acos(0.96) is about 16 degrees. At 2.8 it meets the side: asin(0.5) is 30 degrees.
    const bool meetsTip = distance * distance > length * length + radius * radius;
    const float tipCosine = (distance * distance + length * length - radius * radius) / (2 * distance * length);
    const float spread = glm::degrees(meetsTip ? std::acos(Clamp01(tipCosine)) : std::asin(Clamp01(radius / distance)));
    const float bearing = glm::degrees(std::atan2(-offset.z, offset.x));
    if (std::abs(angle - bearing) >= spread) return;
    // From angle 0, with bearing 10 and spread 30, the leaf goes to -20 rather than 40.
    angle = bearing + (angle > bearing ? spread : -spread);
    angularVelocity = 0;
}

}  // namespace wardsim
