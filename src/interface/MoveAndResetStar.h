#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wardsim {

// The burst of granted stars: they pop up where the scene put them, then gather at their parent's origin, the level
// bar's badge.
class MoveAndResetStar final : public Component {
public:
    float duration = 2;
    Ref<Object> stars;                  // the group, shown during the burst
    std::vector<Ref<Object>> allStars;  // the first is always shown, the others as far as the grant goes

    // A burst that is still running starts over.
    void AnimateStars(int starsAmount);

private:
    void OnCreate() override;
    Sequence Burst(int starsAmount);
    void MoveHome(float progress);

    Vec3 initialPosition{0};
    std::vector<Vec3> initialStarPositions;
    SequenceHandle burst;
};

}  // namespace wardsim
