// What the player feels: a light tap for each step of money paid or collected by his own hand, and a stronger one as a
// purchase opens. Haptics itself knows whether vibration is on.
#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class Vibration final : public Component {
private:
    void OnCreate() override;
};

}  // namespace wardsim
