#pragma once

#include <future>
#include <map>
#include <optional>

#include "platform/sdk/RemoteConfigSdk.h"

namespace wardsim {

// The stand-in for remote configuration: remote-config.json in the data folder, an object of texts, numbers and
// booleans. A missing or malformed file is a failed fetch.
class LocalRemoteConfig : public RemoteConfigSdk {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    void Fetch(Function<void(Outcome)> done) override;
    FetchInfo LastFetch() const override { return lastFetch; }
    void Activate() override { active = fetched; }
    std::string GetValue(std::string_view key) const override;

private:
    Outcome Finish(const std::optional<Values>& result);

    FetchInfo lastFetch;
    Values fetched;
    Values active;
    std::shared_future<std::optional<Values>> worker;
};

}  // namespace wardsim
