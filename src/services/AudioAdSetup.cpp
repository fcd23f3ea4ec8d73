/*
 * Initialises the audio ad SDK, creates one placement for each of four formats once that succeeds,
 * and then shows or removes ads by format.
 */
#include "services/AudioAdSetup.h"

#include "platform/base/Log.h"
#include "platform/sdk/Sdks.h"

namespace wardsim {
namespace {

using enum AudioAdSdk::Format;
using enum AudioAdSdk::Position;

constexpr float kFirstIconDelay = 10;
constexpr float kIconDelay = 5;

AudioAdSdk& Sdk() { return *Sdks::Current().audioAds; }

}  // namespace

void AudioAdSetup::OnCreate() {
    // The first instance stays; a later one does not replace it.
    if (!FindInstance()) BecomeInstance();
}

void AudioAdSetup::Initialise() {
    // Set before the call, so it holds even if the callback runs at once. If the SDK is already
    // initialised it stays as it was, and OnInitialised does not create the placements again.
    if (!Sdk().IsInitialised()) isInitialisationInProgress = true;
    Sdk().SetDebugLog(true);
    Sdk().Initialise(applicationKey, [self = Ref<AudioAdSetup>(this)](bool succeeded) {
        if (self) self->OnInitialised(succeeded);
    });
}

void AudioAdSetup::OnInitialised(bool succeeded) {
    // The exchange clears the flag on failure too, so a repeated callback does nothing.
    if (!std::exchange(isInitialisationInProgress, false) || !succeeded) return;
    Sdk().CreatePlacement({Icon, iconPlacementId, TopLeft, {8, 75}, 70});
    Sdk().CreatePlacement({Banner, bannerPlacementId, BottomCentre});
    Sdk().CreatePlacement({RewardedIcon, iconRewardedPlacementId, BottomRight, {10, 10}, 80});
    Sdk().CreatePlacement({RewardedBanner, bannerRewardedPlacementId, BottomCentre});
}

void AudioAdSetup::OnApplicationPause(bool paused) { Sdk().SetPaused(paused); }

Sequence AudioAdSetup::ShowAudioIconAd() {
    // Waits 10 seconds the first time and 5 afterwards. The flag changes after the wait, so a call
    // made during the first wait also takes 10.
    co_await Seconds(hasShownIcon ? kIconDelay : kFirstIconDelay);
    hasShownIcon = true;
    Log::Trace("Audio Ad");
    Sdk().Show(Icon);
}

void AudioAdSetup::ShowBannerAd() { Sdk().Show(Banner); }

void AudioAdSetup::ShowRewardedIconAd() { Sdk().Show(RewardedIcon); }

void AudioAdSetup::ShowRewardedBannerAd() { Sdk().Show(RewardedBanner); }

void AudioAdSetup::RemoveAd() {
    for (const auto format : {Icon, Banner, RewardedIcon, RewardedBanner}) {
        if (Sdk().IsPlaying(format)) Sdk().Remove(format);
    }
}

}  // namespace wardsim
