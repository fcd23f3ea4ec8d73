/*
 * Builds the usual colliders and lists each in the ContactWorld when it is enabled; fields may be
 * filled in after Add, because `reshaped` stays true until the next step measures the final shape.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/ContactWorld.h"

namespace wardsim {

Collider& Collider::AddBox(Object& object, Vec3 size, Vec3 centre) {
    auto& box = object.Add<Collider>();
    box.size = size;
    box.centre = centre;
    return box;
}

Collider& Collider::AddSphere(Object& object, float radius, Vec3 centre) {
    auto& sphere = object.Add<Collider>();
    sphere.shape = Shape::Sphere;
    sphere.radius = radius;
    sphere.centre = centre;
    return sphere;
}

Collider& Collider::AddCharacter(Object& object, float radius, float height) {
    Collider& capsule = AddSphere(object, radius, kUp * (height / 2));
    capsule.shape = Shape::Capsule;
    capsule.height = height;
    capsule.isCharacter = true;
    return capsule;
}

float Collider::WorldRadius() const {
    const Vec3 scale = glm::abs(GetObject().WorldScale());
    // The y scale of a capsule goes into its length, in Volume. At scale (1, 3, 1) a radius of 0.5
    // stays 0.5, but becomes 1.5 for a sphere.
    return radius * std::max({scale.x, scale.z, shape == Shape::Sphere ? scale.y : 0.0f});
}

void Collider::OnEnable() { ContactWorld::Current().Add(*this); }

}  // namespace wardsim
