#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// Points its object's forward at the main camera.
class VipIdentity final : public Component {
private:
    void OnUpdate() override;
};

}  // namespace wardsim
