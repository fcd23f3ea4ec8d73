#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// The pooled marker that hovers over the next thing to do.
class TutorialArrowBehaviour final : public Component {
public:
    Ref<Object> arrowMesh;  // the child that spins and bobs
    Vec3 rotationAmount{0, 90, 0};
    float rotationDuration = 0.5f;
    float positionDuration = 0.5f;
    float returnPositionDuration = 0.5f;
    Ease posEaseType = Ease::Linear;
    Ease returnPosEaseType = Ease::Linear;
    bool animateOnActivate = false;

    void Activate();
    void Disable();  // shrinks it, then gives it back to its pool
    void Animate();

private:
    void StopAnimating() const;
    void RotateObject();
    void PositionObject();
    void ReturnPositionObject();

    Tween rotateTween;
    Tween posTween;
};

}  // namespace wardsim
