/*
 * Declares the singleton that holds the attribution settings and listens to the SDK's answers,
 * which it writes to the log and does not otherwise use.
 */
#pragma once

#include <string>

#include "platform/scene/Singleton.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace wardsim {

struct AdImpression;

// Reports ad revenue to the install-attribution service. With no tracker in the scene, its operations only log.
class AttributionTracker : public Singleton<AttributionTracker>, private AttributionSdk::Listener {
public:
    // The settings are read once, in InitAttribution, so they must be filled in before it runs.
    std::string devKey;
    std::string storeId;
    bool isTestModeEnabled = false;

    static void InitAttribution();
    static void TrackMediationRevenue(const AdImpression& impression);

private:
    void OnCreate() override { BecomeLastingInstance(); }
    void OnConversionDataSuccess(std::string_view conversionData) override { Note(conversionData); }
    void OnConversionDataFail(std::string_view error) override { Note(error); }
    void OnAppOpenAttribution(std::string_view attributionData) override { Note(attributionData); }
    void OnAppOpenAttributionFailure(std::string_view error) override { Note(error); }
    static void Note(std::string_view line);

    // Says that the start calls were made, not that the service has answered.
    // TrackMediationRevenue reports nothing until it is set.
    bool initSent = false;
};

}  // namespace wardsim
