#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// A button's handler: every pile of the zone that the player is in, for a video.
class CollectAllZoneMoneyRewardedAd final : public Component {
public:
    void CollectAllZoneMoneyRewarded() const;
};

}  // namespace wardsim
