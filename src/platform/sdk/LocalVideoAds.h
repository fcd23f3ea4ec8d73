// The stand-in for the ad mediation service. Its video is a VideoCard. All its waits are in unscaled game time, so a
// run with videos can be replayed.
#pragma once

#include "platform/scene/Ref.h"
#include "platform/sdk/VideoAdSdk.h"

namespace wardsim {

class Object;

class LocalVideoAds : public VideoAdSdk {
public:
    // How well the service behaves. Times are seconds.
    struct Conditions {
        bool starts = true;
        float startDelay = 0.1f;
        float loadDelay = 0.1f;
        Function<bool()> findsVideo;  // asked at every load; without it, always
        float showDelay = 0;          // the game goes on between the request and the card
        float rewardDelay = 0;        // above 0, the reward comes this long after the card has gone
    };

    LocalVideoAds() = default;
    explicit LocalVideoAds(Conditions conditions) : conditions(std::move(conditions)) {}

    std::string_view PlatformName() const override { return "local"; }
    void SetUserConsent(bool granted) override { hasConsent = granted; }
    void Start(std::string_view sdkKey, Events listeners) override;
    void Stop() override { events = {}; }

    void LoadRewarded(std::string_view adUnitId) override;
    bool IsRewardedReady(std::string_view /*adUnitId*/) override { return state == State::Ready; }
    void ShowRewarded(std::string_view adUnitId) override;

    Conditions conditions;
    bool hasConsent = false;

private:
    enum class State { Empty, Loading, Ready, Showing };

    void After(float seconds, Action action);
    void OnCardClosed(bool watched);

    State state = State::Empty;
    Events events;
    Ref<Object> host;  // owns the waits
};

}  // namespace wardsim
