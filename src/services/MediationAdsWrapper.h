// Turns the ad service's events into at most one success or one failure for each request. The events may come on any
// thread, so they only set atomics or post to the main-thread queue.
#pragma once

#include <atomic>
#include <string>

#include "platform/scene/Lifetime.h"
#include "platform/scene/Singleton.h"

namespace wardsim {

struct AdImpression;

class MediationAdsWrapper : public Singleton<MediationAdsWrapper> {
public:
    std::string sdkKey;
    std::string rewardedId;

    void Initialise();
    void ShowRewardedVideo(Lifetime owner, Action success, const Action& fail);
    bool IsRewardedVideoAvailable() const;
    bool IsShowing() const { return isShowing || isRewarded; }

private:
    void OnCreate() override { BecomeLastingInstance(); }
    void OnUpdate() override;
    void OnDestroy() override;

    void OnInitialised();
    void LoadNext() const;
    static void OnAdRevenuePaid(const AdImpression& impression);

    Lifetime rewardOwner;
    Action rewardHandle;
    std::atomic<bool> isRewarded = false;
    std::atomic<bool> isShowing = false;
    bool started = false;
    bool initSucceeded = false;
};

}  // namespace wardsim
