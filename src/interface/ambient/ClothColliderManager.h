#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class Cloth;

// A sphere that a patient carries for curtains to yield to, besides its own collider.
class ClothCollider final : public Component {
public:
    Ref<Collider> sphereCollider;
};

// On a curtain's trigger: hands the cloth whoever is walking through it.
class ClothColliderManager final : public Component {
public:
    Ref<Cloth> cloth;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace wardsim
