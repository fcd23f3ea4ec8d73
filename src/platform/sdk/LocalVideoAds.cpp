/*
 * Imitates an ad service with a state and timers. LoadRewarded leads from Empty through Loading to
 * Ready or back to Empty, ShowRewarded leads to Showing, and the closing card leads back to Empty,
 * so each video needs its own load. Start has to come first, since the waits hang on the `host` it
 * creates.
 */
#include "platform/sdk/LocalVideoAds.h"

#include "platform/sdk/VideoCard.h"
#include "platform/time/TweenService.h"

namespace wardsim {
namespace {
constexpr double kRevenue = 0.01;
}

void LocalVideoAds::Start(std::string_view /*sdkKey*/, Events listeners) {
    events = std::move(listeners);
    host = Object::Create("Video ads");
    host->KeepAcrossLoads();
    if (conditions.starts) After(conditions.startDelay, [this] { events.onInitialised(); });
}

void LocalVideoAds::LoadRewarded(std::string_view /*adUnitId*/) {
    if (state != State::Empty) return;
    state = State::Loading;
    After(conditions.loadDelay,
          [this] { state = !conditions.findsVideo || conditions.findsVideo() ? State::Ready : State::Empty; });
}

void LocalVideoAds::ShowRewarded(std::string_view adUnitId) {
    if (state != State::Ready) {
        events.onHidden();
        return;
    }
    state = State::Showing;
    // The unit is copied, because the view may be gone when the delay ends.
    After(conditions.showDelay, [this, unit = std::string(adUnitId)] {
        VideoCard::Open([this](bool watched) { OnCardClosed(watched); });
        events.onRevenuePaid({"local", unit, "REWARDED", kRevenue});
    });
}

void LocalVideoAds::OnCardClosed(bool watched) {
    if (watched) After(conditions.rewardDelay, [this] { events.onReward(); });
    // The state is Empty before onHidden is raised, so a listener can ask for the next video right
    // there.
    state = State::Empty;
    events.onHidden();
}

void LocalVideoAds::After(float seconds, Action action) {
    TweenService::DelayedCall(*host, seconds, std::move(action)).SetUnscaled();
}

}  // namespace wardsim
