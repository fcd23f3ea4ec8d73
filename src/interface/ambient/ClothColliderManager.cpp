/*
 * Keeps the cloth's collider list in step with the characters inside the trigger, adding on entry
 * and removing on exit.
 */
#include "interface/ambient/ClothColliderManager.h"

#include "platform/physics/Cloth.h"

namespace wardsim {
namespace {

Collider* CarriedSphere(const Collider& character) {
    const auto* carried = character.GetObject().Find<ClothCollider>();
    return carried ? carried->sphereCollider.Get() : nullptr;
}

}  // namespace

void ClothColliderManager::OnTriggerEnter(Collider& other) {
    if (!other.isCharacter) return;
    if (Collider* sphere = CarriedSphere(other)) cloth->sphereColliders.emplace_back(sphere);
    cloth->sphereColliders.emplace_back(other);
}

void ClothColliderManager::OnTriggerExit(Collider& other) {
    const Collider* sphere = CarriedSphere(other);
    // One pass drops the character, its sphere, any duplicates of them and entries whose collider
    // has gone; a non-character was never listed, so nothing of it matches.
    std::erase_if(cloth->sphereColliders,
                  [&](const Collider* listed) { return !listed || listed == &other || listed == sphere; });
}

}  // namespace wardsim
