// The run's outside services. Each is a local stand-in, and none opens a connection. A test or a port swaps any of
// them in App::Settings, which is applied once in every run:
//
//     settings.replaceSdks = [](Sdks& sdks) {
//         sdks.video = std::make_unique<LocalVideoAds>(LocalVideoAds::Conditions{.starts = false});
//     };
#pragma once

#include <memory>

#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AudioAdSdk.h"
#include "platform/sdk/PushSdk.h"
#include "platform/sdk/RemoteConfigSdk.h"
#include "platform/sdk/VideoAdSdk.h"

namespace wardsim {

struct Sdks {
    Sdks();
    static Sdks& Current();

    std::unique_ptr<VideoAdSdk> video;
    std::unique_ptr<PrimaryAnalyticsSdk> analytics;
    std::unique_ptr<EventAnalyticsSdk> eventAnalytics;
    std::unique_ptr<TrackingAnalyticsSdk> trackingAnalytics;
    std::unique_ptr<AttributionSdk> attribution;
    std::unique_ptr<RemoteConfigSdk> remoteConfig;
    std::unique_ptr<AudioAdSdk> audioAds;
    std::unique_ptr<PushSdk> push;
};

}  // namespace wardsim
