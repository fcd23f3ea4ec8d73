#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class RewardData;

// On the fill image of the magnet's pad, which is shown while the player stands there. Asks for one video a fill.
class BoosterPadFiller : public Component {
public:
    Ref<RewardData> rewardData;

    void Disable();

private:
    void OnEnable() override { mustStop = false; }
    void OnUpdate() override;

    float state = 0;
    bool mustStop = false;
};

}  // namespace wardsim
