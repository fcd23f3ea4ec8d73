/*
 * Asks for rewarded videos through both AdsHandler and AdsManager, and checks who is paid, who is
 * told of a failure and who hears nothing. A test first starts a run with SDKs of its choice, then
 * asks, and lets frames pass while the video plays. Outcomes gather as text in `results`, in the
 * order in which the callbacks come. What the analytics services were sent is read back from the
 * events file in the run's data folder.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/host/Input.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalVideoAds.h"
#include "platform/sdk/Sdks.h"
#include "platform/sdk/VideoCard.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerRouter.h"
#include "services/AdsHandler.h"
#include "services/AdsManager.h"
#include "services/AnalyticsService.h"
#include "services/AttributionTracker.h"
#include "services/MediationAdsWrapper.h"
#include "support/AppTest.h"
#include "support/Files.h"

namespace wardsim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class RewardedVideoTest : public AppTest {
protected:
    void StartServices(const LocalVideoAds::Conditions& conditions = {}) {
        // Copies the conditions, since the settings keep this function after the caller's
        // temporary has gone.
        Start([=](Sdks& sdks) { sdks.video = std::make_unique<LocalVideoAds>(conditions); });
    }

    // The settings must be changed before Restart, which builds the new App from them. The
    // services and the offer come after it, as they belong to the new run.
    void Start(Function<void(Sdks&)> replaceSdks) {
        settings.replaceSdks = std::move(replaceSdks);
        Restart();
        Build([](Object& object) {
            object.Add<MediationAdsWrapper>().rewardedId = "unit";
            object.Add<AdsHandler>();
            object.Add<AttributionTracker>();
            object.Add<AnalyticsService>();
        });
        offer = Object::Create("Offer");
        // Time for the service to start and load a first video, so that a test can ask at once.
        RunFor(2);
    }

    // The offer owns the request: once it is destroyed, neither callback comes.
    void Ask(const std::string& name) {
        AdsHandler::ShowRewardedVideo(
            *offer, [=, this] { results.push_back(name + " earned"); },
            [=, this] { results.push_back(name + " failed"); });
    }

    void AskManager(const std::string& name) {
        AdsManager::ShowRewardBasedVideo(
            *offer, [=, this](bool has) { results.push_back(name + (has ? " earned" : " failed")); });
    }

    // The extra second leaves room for the reward and the closing that follow the last frame of
    // the video.
    void WatchToTheEnd() { RunFor(VideoCard::kDuration + 1); }
    std::string Events() const { return ReadFile(folder.Path() + "/events.jsonl"); }

    Ref<Object> offer;
    // Not cleared by a restart, so a check at the end of a test covers its earlier runs too.
    std::vector<std::string> results;
};

TEST_F(RewardedVideoTest, AVideoStopsTheGameAndPaysItsOwnRequestOnce) {
    StartServices();
    Time::SetScale(0.5f);
    AskManager("first");
    const double gameTime = Time::Now();
    RunFor(VideoCard::kDuration - 0.1f);
    // Requests made while a video is up are dropped without a callback, not queued and not failed:
    // neither name turns up in the final list.
    Ask("second");
    AskManager("third");
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_THAT(results, IsEmpty());

    RunFor(1);
    // The scale from before the video comes back, not simply 1.
    EXPECT_EQ(Time::Scale(), 0.5f);
    Ask("fourth");
    WatchToTheEnd();
    EXPECT_THAT(results, ElementsAre("first earned", "fourth earned"));
}

TEST_F(RewardedVideoTest, ClosingEarlyCallsNothingAndLoadsTheNextVideo) {
    StartServices();
    Ask("tapped");
    Step();
    const Vec2 point = PointerRouter::TapPoint(*VideoCard::CloseButton()).value();
    Input::Send({PointerEvent::Phase::Down, point});
    Input::Send({PointerEvent::Phase::Up, point});
    // Half a second is enough for the next video to load, so the request below opens its card at
    // once.
    RunFor(0.5f);
    EXPECT_FALSE(VideoCard::IsOpen());

    AskManager("backed out");
    EXPECT_TRUE(VideoCard::IsOpen());
    Input::SendBackKey();
    Step();
    EXPECT_FALSE(Input::WasBackPressed()) << "the game would open its quit pop-up";
    EXPECT_EQ(Time::Scale(), 1);
    WatchToTheEnd();
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(RewardedVideoTest, WithNoVideoReadyTheRequestFailsAndLoadsOne) {
    bool hasVideos = false;
    // Captured by reference, so that the service starts to find videos when the flag changes
    // below.
    StartServices({.findsVideo = [&] { return hasVideos; }});
    Ask("handler");
    AskManager("manager");
    // The handler fails at once; the manager waits first, and then reports its failure even though
    // a video can be found by then.
    EXPECT_THAT(results, ElementsAre("handler failed"));

    hasVideos = true;
    RunFor(0.5f);
    EXPECT_THAT(results, ElementsAre("handler failed", "manager failed"));
    Ask("again");
    EXPECT_TRUE(VideoCard::IsOpen());
}

TEST_F(RewardedVideoTest, NothingIsCalledWithoutTheServiceOrTheOwner) {
    StartServices({.starts = false});
    Ask("handler");
    AskManager("manager");
    WatchToTheEnd();

    StartServices();
    // The owner goes while its video is playing, and the reward is then dropped.
    Ask("gone");
    offer->Destroy();
    WatchToTheEnd();
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(RewardedVideoTest, ALateVideoAndALateRewardStillPay) {
    StartServices({.showDelay = 2, .rewardDelay = 2});
    Ask("late");
    RunFor(1);
    // One second in, the first video is still held back by its delay of 2, yet it already blocks a
    // second request.
    Ask("impatient");
    RunFor(9);
    EXPECT_THAT(results, ElementsAre("late earned"));
}

TEST_F(RewardedVideoTest, EventsMayComeFromAnotherThread) {
    struct ThreadedAds : LocalVideoAds {
        void Start(std::string_view /*sdkKey*/, Events listeners) override {
            raise = std::move(listeners);
            worker = std::jthread(raise.onInitialised);
        }
        // Assigning an empty jthread joins the old one, so no event is raised once Stop has
        // returned.
        void Stop() override { worker = {}; }
        void LoadRewarded(std::string_view /*adUnitId*/) override {}
        bool IsRewardedReady(std::string_view /*adUnitId*/) override { return true; }
        void ShowRewarded(std::string_view /*adUnitId*/) override {
            worker = std::jthread([this] {
                raise.onRevenuePaid({"threaded"});
                raise.onReward();
                raise.onHidden();
            });
        }
        // Declared before the worker, so it is destroyed after it: the thread is joined while its
        // listeners still exist.
        Events raise;
        std::jthread worker;
    };
    Start([](Sdks& sdks) { sdks.video = std::make_unique<ThreadedAds>(); });
    while (!MediationAdsWrapper::Instance().IsRewardedVideoAvailable()) Step();
    Ask("threaded");
    while (AdsHandler::IsShowingVideo()) Step();
    Step();
    EXPECT_THAT(results, ElementsAre("threaded earned"));
    EXPECT_THAT(Events(), HasSubstr(R"("ad_source":"threaded")"));
}

TEST_F(RewardedVideoTest, AnImpressionIsReportedToTheServicesThatHaveStarted) {
    Start([](Sdks& sdks) {
        sdks.analytics = std::make_unique<LocalPrimaryAnalytics>(PrimaryAnalyticsSdk::kUnavailable);
    });
    // Takes the error of the service that could not start, which would otherwise fail the test in
    // TearDown.
    EXPECT_EQ(TakeErrors(), 1);
    Ask("unreported");
    WatchToTheEnd();
    EXPECT_THAT(Events(), HasSubstr(R"("event":"af_ad_view","parameters":{"ad_type":"REWARDED"})"));
    EXPECT_THAT(Events(), Not(HasSubstr("primary")));

    StartServices();
    Ask("reported");
    WatchToTheEnd();
    EXPECT_THAT(Events(), HasSubstr(R"("event":"login")"));
    EXPECT_THAT(Events(),
                HasSubstr(R"("event":"ad_impression","parameters":{"ad_platform":"local","ad_source":"local",)"
                          R"("ad_unit_name":"unit","ad_format":"REWARDED","value":0.01,"currency":"USD"})"));
}

TEST_F(RewardedVideoTest, ConsentIsGrantedUntilThePlayerDeclines) {
    // Looks the SDK up at each call, because a restart replaces it.
    const auto reported = [] { return dynamic_cast<LocalVideoAds&>(*Sdks::Current().video).hasConsent; };
    StartServices();
    EXPECT_TRUE(reported());
    AdsManager::SetConsent(false);
    EXPECT_FALSE(reported());
    // The new run has a new SDK object, so the refusal must have outlived the restart.
    StartServices();
    EXPECT_FALSE(reported());
}

}  // namespace
}  // namespace wardsim
