// A shape that follows its object's pose and scale. A trigger reports the characters that touch it, to the components
// of both objects; characters also report each other. Colliders never push anything: walls are NavBlockers.
//
// Set the fields before the collider is enabled, or call Reshape afterwards.
#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule };  // a capsule stands upright

    static Collider& AddBox(Object& object, Vec3 size, Vec3 centre = {});
    static Collider& AddSphere(Object& object, float radius, Vec3 centre = {});
    static Collider& AddCharacter(Object& object, float radius = 1, float height = 6);  // a capsule on the origin

    Shape shape = Shape::Box;
    Vec3 centre{0};
    Vec3 size{1};         // of a box
    float radius = 0.5f;  // of a sphere or capsule
    float height = 2;     // of a capsule, both caps included

    bool isTrigger = true;     // when off, and not a character, it only stops rays
    bool isCharacter = false;  // a sphere or capsule

    void Reshape() { reshaped = true; }

    Name Tag() const { return GetObject().tag; }
    Vec3 WorldCentre() const { return GetObject().ToWorld(centre); }
    float WorldRadius() const;

private:
    friend class ContactWorld;

    void OnEnable() override;
    void OnDisable() override { serial = 0; }

    uint32_t serial = 0;  // new at each enabling, which is what makes its contacts fresh ones
    bool reshaped = true;
};

}  // namespace wardsim
