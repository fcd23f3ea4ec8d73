/*
 * Plays one tween per loop; each completion adjusts the end colours for the loop type and starts
 * the next, without the start delay.
 */
#include "interface/effects/DoColorTween.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/UiTweens.h"

namespace wardsim {

void DoColorTween::OnEnable() {
    loopsDone = 0;
    StartLoop(startDelay);
}

void DoColorTween::StartLoop(float delay) {
    tween.Kill();
    target->color = startValue;
    tween = TweenService::Tint(*target, endValue, duration).SetEase(ease).SetDelay(delay).OnComplete([this] {
        OnLoopEnded();
    });
}

void DoColorTween::IncrementLoopChangeValues() {
    // A channel going 0.2 to 0.3 next goes 0.3 to 0.4.
    const Color step = endValue - startValue;
    startValue = endValue;
    endValue = endValue + step;
}

void DoColorTween::OnLoopEnded() {
    // A negative count skips the increment, so endless loops never overflow the counter.
    if (loopCount >= 0 && ++loopsDone >= loopCount) return;
    if (loopType == LoopType::Yoyo) std::swap(startValue, endValue);
    if (loopType == LoopType::Increment) IncrementLoopChangeValues();
    StartLoop(0);
}

}  // namespace wardsim
