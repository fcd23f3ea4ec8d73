// A way of framing a target. The CameraBrain gives the real camera the view of the one with the highest priority.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/LiveList.h"

namespace wardsim {

class VirtualCamera final : public Component, public LiveList<VirtualCamera> {
public:
    struct View {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        float fieldOfView = 40;
    };

    int priority = 0;
    Ref<Object> follow;  // without one it stays where it is
    Ref<Object> lookAt;  // turned to only when it is not the one followed

    // It looks at the followed point plus `targetOffset`, from `distance` away.
    float pitch = 50;
    float yaw = 0;
    float distance = 82;
    Vec3 targetOffset{0};
    float fieldOfView = 40;
    float damping = 0.12f;  // seconds it lags behind its target
    float blendTime = 1;    // seconds the brain takes to come to it

    // Moves its object and gives the view. With `snap` there is no lag.
    View Advance(float deltaTime, bool snap);

private:
    void OnEnable() override { JoinLiveList(); }
    void OnDisable() override { LeaveLiveList(); }

    Vec3 followed{0};
};

}  // namespace wardsim
