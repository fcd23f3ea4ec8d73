// The rewarded video of AdsHandler with a single callback, which never runs inside the request: it gets true after the
// reward and false when no video is ready. In every other case it is not called.
#pragma once

#include "platform/base/Function.h"
#include "platform/scene/Lifetime.h"

namespace wardsim::AdsManager {

void Initialise(bool gdprEnabled);
void ShowRewardBasedVideo(Lifetime owner, const Function<void(bool hasReward)>& callback);

bool IsGdprEnabled();      // whether the settings offer the privacy choice
void ShowConsentWindow();  // asks for that choice again

bool HasConsent();  // until the player declines
void SetConsent(bool granted);

}  // namespace wardsim::AdsManager
