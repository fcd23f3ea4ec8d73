#pragma once

#include "platform/base/Log.h"
#include "platform/scene/Component.h"

namespace wardsim {

// Spins a widget about the view axis, once every five seconds.
class RotateThisObject final : public Component {
private:
    static constexpr float kTurnSeconds = 5;

    void OnEnable() override {
        Log::Trace("{}", GetObject().name.Text());
        turned = 0;
        GetObject().SetLocalRotation(kNoRotation);
    }

    void OnUpdate() override {
        turned = std::fmod(turned + Time::Delta() / kTurnSeconds, 1.0f);
        GetObject().SetLocalEuler({0, 0, 360 * turned});
    }

    float turned = 0;
};

}  // namespace wardsim
