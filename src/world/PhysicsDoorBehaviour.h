// A zone's own doors: shut fast until the zone opens, then pushed aside by whoever walks through. A child of the zone.
#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class AudioSource;
class HingedDoor;

class PhysicsDoorBehaviour : public Component {
public:
    Ref<Collider> leftDoorCollider;
    Ref<Collider> rightDoorCollider;
    Ref<HingedDoor> leftDoorRigidbody;
    Ref<HingedDoor> rightDoorRigidbody;
    Ref<AudioSource> leftRoomMusic;  // either may be absent
    Ref<AudioSource> rightRoomMusic;

    void SetState(bool state);
    bool IsActive() const { return isActive; }
    bool IsGoingRight() const { return goingRight; }

private:
    void OnCreate() override { SetState(isActive); }
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    bool isActive = false;
    bool goingRight = false;
};

}  // namespace wardsim
