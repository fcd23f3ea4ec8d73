/*
 * Waits two seconds from the component's start, then loads the scene named by kInitScene.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

namespace wardsim {

// Ends the splash.
class ChangeScene : public Component {
public:
    static constexpr float kSplashDuration = 2;
    static constexpr const char* kInitScene = "Init";

private:
    void OnStart() override {
        Invoke(kSplashDuration, [] { Scenes::Load(kInitScene); });
    }
};

}  // namespace wardsim
