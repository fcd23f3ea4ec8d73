#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// Turns two wheels about their x axes while the player steers.
class WheelRotation final : public Component {
public:
    Ref<Object> lWheel;
    Ref<Object> rWheel;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace wardsim
