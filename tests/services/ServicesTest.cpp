/*
 * Checks the smaller services one at a time, each on objects built for the test: remote
 * configuration, the analytics file, low-memory settings, audio and native ads, and
 * cross-promotion. Most of them act after a delay, so the tests run frames to just before and just
 * after the moment and compare. Inputs go in through the run's settings, its data folder or the
 * local SDKs.
 */
#include "platform/scene/Scenes.h"
#include "platform/sdk/LocalAudioAds.h"
#include "platform/sdk/NativeAdHolder.h"
#include "platform/sdk/Sdks.h"
#include "platform/ui/CanvasGroup.h"
#include "services/Analytics.h"
#include "services/AudioAdSetup.h"
#include "services/CheckLogo.h"
#include "services/CrossPromotion.h"
#include "services/LowMemoryDeviceHandler.h"
#include "services/RemoteConfigHandler.h"
#include "services/RemoteConfigManager.h"
#include "support/AppTest.h"
#include "support/Files.h"

namespace wardsim {
namespace {

class ServicesTest : public AppTest {
protected:
    // Every calling that fires adds its expected value in brackets, so `fired` shows which ones
    // ran and how often.
    void AddRemoteHandler() {
        Build([&](Object& object) {
            auto& callings = object.Add<RemoteConfigHandler>().remoteConfigCallings;
            for (const char* expected : {"snow", "sun", ""}) {
                callings.push_back({"theme", expected, [=, this] { fired += "[" + std::string(expected) + "]"; }});
            }
        });
    }

    // The file is written before the restart, so the new run finds it. A null pointer writes
    // nothing but leaves a file from an earlier call in place.
    void StartRemoteConfig(const char* file) {
        if (file) WriteFile(folder.Path() + "/remote-config.json", file);
        Restart();
        fired.clear();
        Build([](Object& object) { object.Add<RemoteConfigManager>().remoteValues = {{"theme"}}; });
        AddRemoteHandler();
    }

    std::string fired;
};

TEST_F(ServicesTest, RemoteHandlersWaitForTheFetchOnlyUntilItHasCome) {
    StartRemoteConfig(R"({"theme": "snow", "unlisted": 3})");
    const auto& manager = RemoteConfigManager::Instance();
    EXPECT_EQ(manager.GetLoadedValue("theme"), std::nullopt);
    RunFor(2);
    // In the file but not among the `remoteValues`, so its 3 is not passed on.
    EXPECT_EQ(manager.GetLoadedValue("unlisted"), "");
    EXPECT_EQ(fired, "");

    AddRemoteHandler();
    Step();
    // Added after the fetch, this handler fires on the next frame. The first one, added before it,
    // is still waiting and fires about 3 seconds after the start.
    EXPECT_EQ(fired, "[snow]");
    RunFor(1.1f);
    EXPECT_EQ(fired, "[snow][snow]");
}

TEST_F(ServicesTest, AMissingOrMalformedRemoteFileIsAFailedFetch) {
    // Null has to come first, while no file has been written yet. The others are cut short, not an
    // object, and an object where a value belongs.
    for (const char* file : std::initializer_list<const char*>{nullptr, R"({"theme": "sn)", "[]", R"({"theme": {}})"}) {
        StartRemoteConfig(file);
        RunFor(3.1f);
        EXPECT_EQ(Sdks::Current().remoteConfig->LastFetch().status, RemoteConfigSdk::Status::Failure);
        EXPECT_EQ(fired, "[]");
    }
}

TEST_F(ServicesTest, TheEventsFileIsCapped) {
    const std::string data(1000, 'x');
    // Uncapped, this would be at least 2000 * 1000 = 2,000,000 bytes.
    for (int i = 0; i < 2000; i++) Analytics::SendCustomEvent("Long", data);
    EXPECT_LT(ReadFile(folder.Path() + "/events.jsonl").size(), 600'000U);
}

TEST_F(ServicesTest, LowMemoryIsAtMostTwoGigabytes) {
    settings.scenes = {{"Scene", [](Object& scene) { scene.AddChild("Handler").Add<LowMemoryDeviceHandler>(); }}};
    settings.device->screenSize = {1080, 2340};
    // The device outlives each run, so the larger size goes first, before a run has turned the
    // shadows off.
    for (const int megabytes : {2049, 2048}) {
        settings.device->memoryMegabytes = megabytes;
        Restart();
        Step();
        EXPECT_EQ(LowMemoryDeviceHandler::IsLowMemory(), megabytes == 2048);
        EXPECT_EQ(settings.device->shadows, megabytes != 2048);
    }
    // Left by the run with 2048. The proportions are kept: 1080 * 560 / 2340 is about 258.
    EXPECT_EQ(settings.device->resolution, glm::ivec2(258, 560));
}

TEST_F(ServicesTest, AudioAdsArePlacedOnceAndTheFirstIconWaitsLonger) {
    auto& sdk = dynamic_cast<LocalAudioAds&>(*Sdks::Current().audioAds);
    auto& setup = Build([](Object& object) { object.Add<AudioAdSetup>(); }).Get<AudioAdSetup>();
    Step(2);
    // A second call must not add placements to the first four.
    setup.Initialise();
    Step(2);
    EXPECT_EQ(sdk.placements.size(), 4U);

    // Looks 0.1 seconds before and after the wait: at 9.9 and 10.1 for the first icon, at 4.9 and
    // 5.1 for the next.
    for (const float wait : {10.0f, 5.0f}) {
        sdk.available.insert(AudioAdSdk::Format::Icon);
        setup.Start(setup.ShowAudioIconAd());
        RunFor(wait - 0.1f);
        EXPECT_FALSE(sdk.IsPlaying(AudioAdSdk::Format::Icon));
        RunFor(0.2f);
        EXPECT_TRUE(sdk.IsPlaying(AudioAdSdk::Format::Icon));
        AudioAdSetup::RemoveAd();
    }
}

TEST_F(ServicesTest, ANativeAdShowsItsBigImageOnlyWithoutAnIcon) {
    Object& view = Build([](Object& object) {
        object.Add<NativeAdHolder>().iconImage = object.AddChild("Icon").Add<Image>();
        object.AddChild("Glue").Add<CheckLogo>().bigImageGroup = object.AddChild("Big").Add<CanvasGroup>();
    });
    for (const Name icon : {Name(), Name("icon/gift")}) {
        view.Get<NativeAdHolder>().Deliver(icon);
        // In the second round the image is still showing from the first, so delivering an ad has
        // to hide it at once.
        EXPECT_EQ(view.FindInChildren<CanvasGroup>()->alpha, 0);
        RunFor(0.6f);
        EXPECT_EQ(view.FindInChildren<CanvasGroup>()->alpha, icon ? 0 : 1);
    }
}

TEST_F(ServicesTest, CrossPromotionLogsEveryTapAndItsButtonBlinks) {
    Object& promotion = Build([](Object& object) {
        object.Add<CrossPromotion>();
        object.Add<GameLinkButtonDisplayer>().button = object.AddChild("Icon");
    });
    promotion.Get<CrossPromotion>().OpenCrossPromotionLink();
    EXPECT_NE(ReadFile(folder.Path() + "/events.jsonl").find("CpiconClicked"), std::string::npos);

    // The looks fall at 59, 119 and 179 seconds, one second before each full minute, clear of the
    // moment when the button changes.
    RunFor(59);
    for (const bool shown : {true, false, true}) {
        EXPECT_EQ(promotion.Child(0).IsActive(), shown);
        RunFor(60);
    }
}

}  // namespace
}  // namespace wardsim
