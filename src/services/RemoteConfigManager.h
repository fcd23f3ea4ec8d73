#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Singleton.h"
#include "platform/sdk/RemoteConfigSdk.h"

namespace wardsim {

// Fetches the remote configuration once, a second after it starts, and copies the values of the listed keys.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    struct RemoteValue {
        std::string configId;
        std::optional<std::string> loadedValue;
    };

    std::vector<RemoteValue> remoteValues;

    // Nothing until the values are copied; the empty text for a key that is not listed.
    std::optional<std::string> GetLoadedValue(std::string_view configId) const;

private:
    void OnCreate() override { BecomeLastingInstance(); }
    void OnStart() override { Start(FetchRemoteConfig()); }
    Sequence FetchRemoteConfig();
    void FetchComplete(RemoteConfigSdk::Outcome outcome);
    void LoadValues();
};

}  // namespace wardsim
