/*
 * Holds the run's one set of services, which Current hands out. The constructor fills it with the
 * local ones before the settings may replace them.
 */
#include "platform/sdk/Sdks.h"

#include "platform/base/PerRun.h"
#include "platform/host/App.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalAudioAds.h"
#include "platform/sdk/LocalRemoteConfig.h"
#include "platform/sdk/LocalVideoAds.h"

namespace wardsim {
namespace {
PerRun<Sdks> current;
}

Sdks::Sdks()
    : video(std::make_unique<LocalVideoAds>()),
      analytics(std::make_unique<LocalPrimaryAnalytics>()),
      eventAnalytics(std::make_unique<LocalEventAnalytics>()),
      trackingAnalytics(std::make_unique<LocalTrackingAnalytics>()),
      attribution(std::make_unique<LocalAttribution>()),
      remoteConfig(std::make_unique<LocalRemoteConfig>()),
      audioAds(std::make_unique<LocalAudioAds>()),
      push(std::make_unique<PushSdk>()) {
    // This runs last, when every member is filled: a replacement destroys the local service in its
    // place, and members left alone stay usable.
    App::GetSettings().replaceSdks(*this);
}

Sdks& Sdks::Current() { return *current; }

}  // namespace wardsim
