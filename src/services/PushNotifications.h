#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// Logs what the push service delivers. Nothing in the game depends on it.
class PushNotifications : public Component {
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace wardsim
