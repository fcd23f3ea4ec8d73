/*
 * Makes one template for each outside service. ServiceObjects reads services.json once and ties
 * each section to the function that builds its object; those functions add the service's
 * components and copy the settings into their fields. The consent window is the exception: it
 * takes its link from links.json and builds a panel with buttons that call back into its own
 * component.
 */
#include "scenes/ServiceObjects.h"

#include "platform/base/Assets.h"
#include "platform/ui/BackKey.h"
#include "scenes/kit/Kit.h"
#include "services/AdsHandler.h"
#include "services/AnalyticsService.h"
#include "services/AttributionTracker.h"
#include "services/AudioAdSetup.h"
#include "services/ConsentWindow.h"
#include "services/LowMemoryDeviceHandler.h"
#include "services/MediationAdsWrapper.h"
#include "services/PushNotifications.h"
#include "services/RemoteConfigManager.h"

namespace wardsim {
namespace {

// Between the system canvas at 900 and the loading screen at 1000, so the window lies over the one
// and under the other.
constexpr int kConsentSortOrder = 950;

void BuildVideoAds(Object& object, const Data& settings) {
    auto& wrapper = object.Add<MediationAdsWrapper>();
    wrapper.sdkKey = settings["sdkKey"].AsText();
    wrapper.rewardedId = settings["rewardedId"].AsText();
    object.Add<AdsHandler>();
}

// Just the tracker takes settings. The three components after it are added as they are and share
// its object.
void BuildAnalytics(Object& object, const Data& settings) {
    auto& tracker = object.Add<AttributionTracker>();
    tracker.devKey = settings["devKey"].AsText();
    tracker.storeId = settings["storeId"].AsText();
    tracker.isTestModeEnabled = settings["testMode"].AsBool();
    object.Add<AnalyticsService>();
    object.Add<TrackingAnalyticsStarter>();
    object.Add<PushNotifications>();
}

void BuildRemoteConfig(Object& object, const Data& settings) {
    auto& manager = object.Add<RemoteConfigManager>();
    // An entry starts with its key alone; its other fields, if it has them, keep their defaults.
    for (const Data& key : settings["keys"].Items()) manager.remoteValues.push_back({key.AsText()});
}

void BuildAudioAds(Object& object, const Data& settings) {
    auto& ads = object.Add<AudioAdSetup>();
    ads.applicationKey = settings["applicationKey"].AsText();
    ads.iconPlacementId = settings["icon"].AsText();
    ads.bannerPlacementId = settings["banner"].AsText();
    ads.iconRewardedPlacementId = settings["rewardedIcon"].AsText();
    ads.bannerRewardedPlacementId = settings["rewardedBanner"].AsText();
}

void BuildLowMemoryHandler(Object& object, const Data& settings) {
    auto& handler = object.Add<LowMemoryDeviceHandler>();
    handler.ramLimit = settings["megabytes"].AsInt(0);
    handler.leastScreenResolution = settings["screenHeight"].AsInt(1);
}

void BuildConsentWindow(Object& object) {
    auto& consent = object.Add<ConsentWindow>();
    consent.privacyPolicyUrl = Assets::Load("links.json")["privacyPolicy"].AsText();
    // The component sits on the outer object and everything visible hangs under this child, so the
    // window can be hidden without switching off the component that has to show it again.
    consent.panel = object.AddChild("Panel");
    Kit::ScreenCanvas(*consent.panel, kConsentSortOrder);
    Kit::Backdrop(*consent.panel);
    // The handler holds the component by reference, which holds good because the panel is a child
    // of the component's own object.
    consent.panel->Add<BackKey>().onBack = [&consent] { consent.Hide(); };  // and the choice stays as it was

    Image& window = Kit::Window(*consent.panel, Kit::Centred({900, 800}), "Privacy");
    Kit::PopInOnEnable(window);
    Kit::Paragraph(window, Kit::Across(Kit::kTop, -270, 320, 70),
                   "May our partners choose the videos you see by your interests? You get the same rewards either way.",
                   50, "ink");
    Kit::TextButton(window, Kit::At(Kit::kBottom, {0, 300}, {600, 110}), "Read the privacy policy")
        .onClick.Add(consent, &ConsentWindow::OpenPrivacyPolicy);
    // The two buttons are 370 wide with their middles 205 to either side, which leaves a gap of 40
    // between them and 60 to each edge of the 900 wide window.
    Kit::FatButton(window, Kit::At(Kit::kBottom, {-205, 135}, {370, 140}), "slate", "Decline")
        .button.onClick.Add(consent, &ConsentWindow::Decline);
    Kit::FatButton(window, Kit::At(Kit::kBottom, {205, 135}, {370, 140}), "green", "Accept")
        .button.onClick.Add(consent, &ConsentWindow::Accept);
}

}  // namespace

std::vector<Template> ServiceObjects() {
    const Data services = Assets::Load("services.json");
    // The key names both the template and its section of services.json. The inner function keeps
    // its own Data for that section, since it runs when the object is built, after the local
    // services and this helper are gone.
    const auto from = [&](const char* key, void (*build)(Object&, const Data&)) {
        return Template{key, [build, settings = services[key]](Object& object) { build(object, settings); }};
    };
    // The consent entry is written out by hand because its builder takes no settings, so it does
    // not fit the helper.
    return {from("videoAds", BuildVideoAds),          from("attribution", BuildAnalytics),
            from("remoteConfig", BuildRemoteConfig),  from("audioAds", BuildAudioAds),
            from("lowMemory", BuildLowMemoryHandler), {"consent", [](Object& object) { BuildConsentWindow(object); }}};
}

}  // namespace wardsim
