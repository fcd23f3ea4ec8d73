#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class VisitorBehaviour;

// On a patient's model: receives the footsteps of its clips. Patients raise no dust, so they come to nothing.
class VisitorAnimatorCallbackHandler final : public Component {
public:
    void Initialise(Ref<VisitorBehaviour> visitor) { visitorBehaviour = visitor; }
    void LeftStepCallback() {}
    void RightStepCallback() {}

    Ref<VisitorBehaviour> visitorBehaviour;
};

}  // namespace wardsim
