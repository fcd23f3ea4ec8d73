/*
 * Takes the layer's weight to 0 or 1, at once or by a tween, and records the new state only when
 * the weight has arrived.
 */
#include "player/HandsLayer.h"

#include "platform/animation/Animator.h"
#include "platform/time/TweenService.h"

namespace wardsim {

void HandsLayer::Bind(Animator& target) { animator = target; }

void HandsLayer::FadeTo(bool enabled, float duration) {
    static const Name kHands = "Hands";
    if (enabled == isEnabled) return;
    // A repeated request can pass the check above during a fade, and two tweens must not write one
    // weight.
    fade.Kill();

    const int layer = animator->GetLayerIndex(kHands);
    const float weight = enabled ? 1.0f : 0.0f;
    if (duration <= 0) {
        animator->SetLayerWeight(layer, weight);
        isEnabled = enabled;
        return;
    }
    fade = TweenService::Value(*animator, 1 - weight, weight, duration, [this, layer](float value) {
               animator->SetLayerWeight(layer, value);
           }).OnComplete([this, enabled] { isEnabled = enabled; });
}

}  // namespace wardsim
