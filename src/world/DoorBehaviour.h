// A pair of swing doors that open for whoever enters their trigger.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wardsim {

class AudioSource;

class DoorBehaviour : public Component {
public:
    Ref<Object> leftDoorTransform;
    Ref<Object> rightDoorTransform;
    float leftDoorOpenAngle = 98;
    float rightDoorOpenAngle = -98;
    float leftDoorCloseAngle = 0;
    float rightDoorCloseAngle = 0;
    float openTime = 0.3f;
    float closeTime = 0.4f;
    Ease openEasing = Ease::QuadOut;
    Ease closeEasing = Ease::SineInOut;
    bool keepItOpen = false;
    Ref<AudioSource> openSound;  // may be absent

    // Both are ignored while the doors move.
    void Open();
    void Close();
    bool IsOpened() const { return isOpened; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Swing(float leftAngle, float rightAngle, float time, Ease ease);

    std::vector<Ref<Object>> activeVisitors;
    bool isPlayerActive = false;
    bool isOpened = false;
    bool isMoving = false;
};

}  // namespace wardsim
