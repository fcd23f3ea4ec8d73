#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace wardsim {

// Lets remote values switch things in a scene: it fires each calling whose key has the expected value.
class RemoteConfigHandler : public Component {
public:
    enum class CallType { OnEnable, OnCreate, Manual };

    struct RemoteConfigCalling {
        std::string configId;
        std::string loadedValue;
        Action callback;
    };

    CallType callType = CallType::OnEnable;
    std::vector<RemoteConfigCalling> remoteConfigCallings;

    void SetRemoteCallings();
    static void StopWaiting();  // handlers give the fetch a few seconds, until this is called

private:
    void OnCreate() override { CheckLaterIf(CallType::OnCreate); }
    void OnEnable() override { CheckLaterIf(CallType::OnEnable); }
    void CheckLaterIf(CallType type);
    static Sequence LateAction(Action action, float delay);
};

}  // namespace wardsim
