// A door leaf that characters push open, either way, and that swings shut behind them. Its object is the hinge, and
// the rotation it has when created is the closed one. It never holds anybody up.
#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class HingedDoor : public Component {
public:
    float width = 3;  // along the hinge's x axis; negative for a leaf that reaches the other way
    float maxAngle = 100;
    bool isKinematic = false;  // held shut

    float Angle() const { return angle; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void YieldTo(Vec3 passer, float radius);

    Quat closedRotation = kNoRotation;
    float angle = 0;
    float angularVelocity = 0;
};

}  // namespace wardsim
