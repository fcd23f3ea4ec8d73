/*
 * Checks the primary service's dependencies on start and, if they are available, enables
 * collection, marks the service initialised and logs a login event.
 */
#include "services/AnalyticsService.h"

#include "platform/base/Log.h"
#include "platform/sdk/Sdks.h"
#include "services/Analytics.h"
#include "services/AttributionTracker.h"

namespace wardsim {

void AnalyticsService::OnStart() {
    // The answer may come after this component is destroyed, hence the Ref that is tested before
    // use.
    Sdks::Current().analytics->CheckDependencies([self = Ref<AnalyticsService>(this)](int status) {
        if (status != PrimaryAnalyticsSdk::kAvailable) {
            Log::Error("The analytics service is unavailable: status {}", status);
        } else if (self) {
            self->InitialiseService();
        }
    });
    // Outside the callback, so attribution starts whatever the status turns out to be.
    AttributionTracker::InitAttribution();
}

void AnalyticsService::InitialiseService() {
    Note("Enabling data collection.");
    Sdks::Current().analytics->SetCollectionEnabled(true);
    Note("Set user properties.");
    serviceInitialised = true;
    Note("Logging a login event.");
    Analytics::LogEvent(PrimaryAnalyticsSdk::kLoginEvent);
}

void AnalyticsService::Note(std::string_view line) const {
    if (isLogEnabled) Log::Info("{}", line);
}

void TrackingAnalyticsStarter::OnStart() { Sdks::Current().trackingAnalytics->Initialise(); }

}  // namespace wardsim
