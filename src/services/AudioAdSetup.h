#pragma once

#include <string>

#include "platform/scene/Singleton.h"

namespace wardsim {

// Starts the audio-ad service and creates its four placements. The game shows none by itself.
class AudioAdSetup : public Singleton<AudioAdSetup> {
public:
    std::string applicationKey;
    std::string iconPlacementId;
    std::string bannerPlacementId;
    std::string iconRewardedPlacementId;
    std::string bannerRewardedPlacementId;

    void Initialise();

    Sequence ShowAudioIconAd();
    static void ShowBannerAd();
    static void ShowRewardedIconAd();
    static void ShowRewardedBannerAd();
    static void RemoveAd();

private:
    void OnCreate() override;
    void OnStart() override { Initialise(); }
    void OnApplicationPause(bool paused) override;
    void OnInitialised(bool succeeded);

    bool isInitialisationInProgress = false;
    bool hasShownIcon = false;
};

}  // namespace wardsim
