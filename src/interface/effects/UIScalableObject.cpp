/*
 * Scales a panel in two legs, first to a peak and then to its resting size. Show starts from
 * nothing and Hide from whatever scale the panel has now, so a Hide can take over in the middle of
 * a Show.
 */
#include "interface/effects/UIScalableObject.h"

#include "platform/time/TweenService.h"

namespace wardsim {
namespace {

constexpr float kLongShare = 0.64f;  // of the duration, between nothing and the peak

}  // namespace

void UIScalableObject::Show(bool immediately, float scaleMultiplier) {
    scaling.Kill();
    rect->SetLocalScale(immediately ? 1 : 0);
    if (!immediately) ScaleThrough(scaleMultiplier, kLongShare, 1, {});
}

void UIScalableObject::Hide(bool immediately, float scaleMultiplier, Action onCompleted) {
    scaling.Kill();
    if (immediately) {
        rect->SetLocalScale(0);
        onCompleted();
    } else {
        ScaleThrough(scaleMultiplier, 1 - kLongShare, 0, std::move(onCompleted));
    }
}

// With peak 1.2, firstShare 0.64 and end 1, the scale reaches 1.2 at t = 0.64, while fall is still
// 0, then eases to 1. Hide passes 0.36, so its longer leg is the shrinking.
void UIScalableObject::ScaleThrough(float peak, float firstShare, float end, Action onCompleted) {
    const auto apply = [&panel = *rect, start = rect->LocalScale().x, peak, firstShare, end](float t) {
        const float rise = Evaluate(Ease::CubicOut, Clamp01(t / firstShare));
        const float fall = Evaluate(Ease::CubicIn, Clamp01((t - firstShare) / (1 - firstShare)));
        // The last step sets the end exactly, free of rounding.
        panel.SetLocalScale(t == 1 ? end : Lerp(Lerp(start, peak, rise), end, fall));
    };
    scaling = TweenService::Progress(*rect, showHideDuration, apply).OnComplete(std::move(onCompleted));
}

}  // namespace wardsim
