/*
 * Starts the attribution SDK with the settings of the tracker in the scene, then passes ad
 * impressions on to it. Impressions that arrive before InitAttribution are logged as such and
 * dropped, not kept for later.
 */
#include "services/AttributionTracker.h"

#include "platform/base/Log.h"
#include "platform/sdk/Sdks.h"

namespace wardsim {

void AttributionTracker::InitAttribution() {
    AttributionTracker* tracker = FindInstance();
    if (!tracker) {
        Note("the tracker is not in the scene");
        return;
    }
    AttributionSdk& sdk = *Sdks::Current().attribution;
    // The tracker is also the listener, so the SDK refers to it from here on.
    sdk.Start(tracker->devKey, tracker->storeId, tracker->isTestModeEnabled, *tracker);
    sdk.StartAdRevenue(tracker->isTestModeEnabled);
    tracker->initSent = true;
    Note("started");
}

void AttributionTracker::TrackMediationRevenue(const AdImpression& impression) {
    if (!FindInstance() || !Instance().initSent) {
        Note("not started, or the tracker is not in the scene");
        return;
    }
    Note(fmt::format("ad revenue {}", impression.revenue));
    const Sdks& sdks = Sdks::Current();
    // One impression makes two reports: a revenue record with the amount in USD, and an event that
    // carries the ad's format but no amount.
    sdks.attribution->RecordAdRevenue({impression.networkName, sdks.video->PlatformName(), impression.revenue, "USD"},
                                      {{"ad_unit", impression.adUnitId}, {"ad_type", impression.adFormat}});
    sdks.attribution->SendEvent("af_ad_view", {{"ad_type", impression.adFormat}});
}

void AttributionTracker::Note(std::string_view line) { Log::Info("Attribution: {}", line); }

}  // namespace wardsim
