#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace wardsim {

class Graphic;

// Tints a graphic from one colour to another, from each enable until the next disable.
class DoColorTween final : public Component {
public:
    enum class LoopType { Repeat, Yoyo, Increment };

    Ref<Graphic> target;
    Color startValue;
    Color endValue;
    float duration = 1;
    float startDelay = 0;
    Ease ease = Ease::Linear;
    int loopCount = 1;  // negative is endless
    LoopType loopType = LoopType::Repeat;

    void StartLoop(float delay);
    void IncrementLoopChangeValues();

private:
    void OnEnable() override;
    void OnDisable() override { tween.Kill(); }
    void OnLoopEnded();

    int loopsDone = 0;
    Tween tween;
};

}  // namespace wardsim
