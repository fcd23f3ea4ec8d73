#pragma once

#include <vector>

#include "platform/scene/Singleton.h"

namespace wardsim {

class PlayTransformTween;

// One bill of the level-up reward. It grows at its starting place whenever it is activated.
class Ani final : public Component {
public:
    Ref<PlayTransformTween> moveTween;   // its flight
    Ref<PlayTransformTween> scaleTween;  // plays when it is enabled
    Vec3 initialPosition{0};
    Vec3 initialScale{1};

    void SetInitialTransform();

private:
    void OnEnable() override;
};

// Sends the bills to the money counter one after another.
class LevelUpMoneyAnimation final : public Singleton<LevelUpMoneyAnimation> {
public:
    std::vector<Ref<Ani>> moneyList;

    void EnableMoney();
    void SetInitialTransform();

private:
    void OnCreate() override;
    Sequence Fly();

    SequenceHandle flight;
};

}  // namespace wardsim
