/*
 * Holds a doorway shut or lets its leaves swing. SetState switches leaves, music and the doorway's
 * own collider together, so they always agree, and absent parts are skipped.
 */
#include "world/PhysicsDoorBehaviour.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingedDoor.h"
#include "platform/time/TweenService.h"
#include "world/Zone.h"

namespace wardsim {

void PhysicsDoorBehaviour::SetState(bool state) {
    isActive = state;
    for (Collider* leaf : {leftDoorCollider.Get(), rightDoorCollider.Get()}) {
        if (leaf) leaf->SetEnabled(state);
    }
    for (HingedDoor* leaf : {leftDoorRigidbody.Get(), rightDoorRigidbody.Get()}) {
        // Forces do not move a kinematic leaf, so nobody can push it while shut.
        if (leaf) leaf->isKinematic = !state;
    }
    for (AudioSource* music : {leftRoomMusic.Get(), rightRoomMusic.Get()}) {
        if (music) music->mute = !state;
    }
    if (auto* own = GetObject().Find<Collider>()) {
        // While shut, this solid collider bars the way in place of the leaves' disabled ones; as a
        // trigger it reports who enters.
        own->isTrigger = state;
        own->Reshape();
    }
}

void PhysicsDoorBehaviour::OnStart() {
    const Zone* zone = GetObject().FindInParents<Zone>();
    if (!zone || zone->Id() != Progression::Current().tutorialRoom || !leftRoomMusic) return;
    TweenService::Value(*leftRoomMusic, leftRoomMusic->volume, 1.0f, 2,
                        [music = leftRoomMusic](float volume) { music->volume = volume; });
}

// Entering from the smaller x counts as going right.
void PhysicsDoorBehaviour::OnTriggerEnter(Collider& other) { goingRight = other.Position().x < Position().x; }

}  // namespace wardsim
