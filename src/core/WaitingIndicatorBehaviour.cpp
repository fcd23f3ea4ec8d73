/*
 * Advances a progress from 0 to 1 by frame time, shows it as a bar, and at the end runs the
 * callback and fades the bar out.
 */
#include "core/WaitingIndicatorBehaviour.h"

#include "platform/base/Guarded.h"
#include "platform/base/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace wardsim {
namespace {

constexpr float kFadeTime = 0.4f;
constexpr float kSpeedUpFactor = 10;

}  // namespace

void WaitingIndicatorBehaviour::Initialise(float seconds, Action onComplete, float startFill) {
    duration = seconds;
    completeCallback = std::move(onComplete);
    drains = startFill != 0;
    state = 0;
    isActive = true;
    fillbarImage->fillAmount = startFill;

    // A fade-out left from Disable would deactivate the object in the middle of the new run.
    fade.Kill();
    canvasGroup->alpha = 0;
    fade = TweenService::Fade(*canvasGroup, 1, kFadeTime);
}

void WaitingIndicatorBehaviour::Disable() {
    isActive = false;
    completeCallback = nullptr;
    fade.Kill();
    fade = TweenService::Fade(*canvasGroup, 0, kFadeTime).OnComplete([this] { SetActive(false); });
}

void WaitingIndicatorBehaviour::OnUpdate() {
    if (!isActive) return;
    // With a duration of 2, a frame of 0.1 adds 0.05, or 0.5 when sped up. A duration of zero or
    // less completes in the first update, without a division by zero.
    state += duration > 0 ? Time::Delta() / duration * (speedUp ? kSpeedUpFactor : 1) : 1;
    if (speedUp) Log::Trace("{} : SpeedyUp : {}", duration, state);
    fillbarImage->fillAmount = Clamp01(drains ? 1 - state : state);
    if (state < 1) return;

    // The callback is moved out first, since it may disable or restart this bar.
    Guarded(std::exchange(completeCallback, nullptr));
    Disable();
}

}  // namespace wardsim
