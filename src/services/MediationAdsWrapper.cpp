/*
 * Runs rewarded video ads. A request stores its owner and success action and shows the ad; the
 * reward event only raises isRewarded, and the next OnUpdate takes the flag and runs the action.
 * Hiding an ad clears isShowing and queues the next load.
 */
#include "services/MediationAdsWrapper.h"

#include "platform/sdk/Sdks.h"
#include "platform/time/MainThreadQueue.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"
#include "services/AnalyticsService.h"
#include "services/AttributionTracker.h"

namespace wardsim {
namespace {

constexpr float kFirstLoadDelay = 1.5f;

VideoAdSdk& Sdk() { return *Sdks::Current().video; }

}  // namespace

void MediationAdsWrapper::Initialise() {
    if (std::exchange(started, true)) return;
    // The lifetime is tested when the queued action runs, not when it is posted, so work still
    // queued when the wrapper dies is dropped.
    const auto onMainThread = [queue = &MainThreadQueue::Shared(), alive = Lifetime(*this)](Action action) {
        queue->Post([alive, action = std::move(action)] {
            if (alive) action();
        });
    };

    VideoAdSdk::Events events;
    events.onInitialised = [this, onMainThread] { onMainThread([this] { OnInitialised(); }); };
    events.onReward = [this] { isRewarded = true; };
    events.onHidden = [this, onMainThread] {
        isShowing = false;
        onMainThread([this] { LoadNext(); });
    };
    events.onRevenuePaid = [onMainThread](const AdImpression& impression) {
        onMainThread([impression] { OnAdRevenuePaid(impression); });
    };
    Sdk().SetUserConsent(AdsManager::HasConsent());
    Sdk().Start(sdkKey, std::move(events));
}

void MediationAdsWrapper::OnDestroy() {
    if (started) Sdk().Stop();
}

void MediationAdsWrapper::OnInitialised() {
    initSucceeded = true;
    // Unscaled, so a change of the game's time scale does not stretch the delay.
    After(kFirstLoadDelay, [this] { LoadNext(); }).SetUnscaled();
}

void MediationAdsWrapper::LoadNext() const { Sdk().LoadRewarded(rewardedId); }

bool MediationAdsWrapper::IsRewardedVideoAvailable() const {
    return initSucceeded && Sdk().IsRewardedReady(rewardedId);
}

void MediationAdsWrapper::ShowRewardedVideo(Lifetime owner, Action success, const Action& fail) {
    // A reward that waits for OnUpdate also counts as showing, so a new request cannot overwrite
    // rewardHandle before it is used. A request dropped here gets neither callback.
    if (!initSucceeded || IsShowing()) return;
    // With no ad ready, the failure is reported within this call, and a load is requested for a
    // later try.
    if (!IsRewardedVideoAvailable()) {
        fail();
        LoadNext();
        return;
    }
    rewardOwner = owner;
    rewardHandle = std::move(success);
    isShowing = true;
    Sdk().ShowRewarded(rewardedId);
}

void MediationAdsWrapper::OnUpdate() {
    // The exchange reads and clears the flag in one step, so a reward set from another thread is
    // neither lost nor taken twice.
    if (!isRewarded.exchange(false)) return;
    // The handle is emptied even when the owner is gone, so what the action captured is released.
    const Action success = std::exchange(rewardHandle, nullptr);
    if (rewardOwner) success();
}

void MediationAdsWrapper::OnAdRevenuePaid(const AdImpression& impression) {
    if (AnalyticsService::IsInitialised()) {
        Analytics::LogEvent("ad_impression", {{"ad_platform", Sdk().PlatformName()},
                                              {"ad_source", impression.networkName},
                                              {"ad_unit_name", impression.adUnitId},
                                              {"ad_format", impression.adFormat},
                                              {"value", impression.revenue},
                                              {"currency", "USD"}});
    }
    AttributionTracker::TrackMediationRevenue(impression);
}

}  // namespace wardsim
