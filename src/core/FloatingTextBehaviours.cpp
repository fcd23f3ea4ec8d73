/*
 * Animates four kinds of floating text and deactivates each when its move ends. The creative,
 * follow and hit kinds move their own object through Travel. The upgrades kind moves an inner
 * container instead, which leaves the object's position free to follow a target. Activate clears
 * that target, so FixToTarget has to be called after it.
 */
#include "core/FloatingTextBehaviours.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace wardsim {

// Returns the tween so that the caller can choose the curve or easing.
Tween FloatingTextBaseBehaviour::GrowFromNothing(float seconds) const {
    GetObject().SetLocalScale(0);
    return TweenService::Scale(GetObject(), defaultScale, seconds);
}

Tween FloatingTextBaseBehaviour::Travel() const {
    // The end point is worked out once, at the call, from where the object stands then.
    return TweenService::Move(GetObject(), Position() + offset, time).SetEase(easing).OnComplete([this] {
        SetActive(false);
    });
}

void FloatingTextCreativeBehaviour::Activate(std::string_view text) {
    floatingText->SetText(text);
    GrowFromNothing(scaleTime).SetCurve(scaleAnimationCurve);
    Travel();
}

void FloatingTextFollowBehaviour::Activate(std::string_view text) {
    floatingText->SetText(text);
    GrowFromNothing(scaleTime).SetEase(scaleEasing);
    Travel();
}

void FloatingTextHitBehaviour::Activate(std::string_view text) {
    floatingText->SetText(text);
    GetObject().SetLocalScale(defaultScale * scale);
    // disableDelay is used as the length of this scaling.
    TweenService::Scale(GetObject(), defaultScale, disableDelay).SetEase(scaleEasing).SetDelay(delay);
    // The travel waits until the scaling is over: with a delay of 0.2 and a disableDelay of 0.3 it
    // starts at 0.5.
    Travel().SetDelay(delay + disableDelay);
}

void FloatingTextUpgradesBehaviour::Activate(std::string_view text) {
    floatingText->SetText(text);
    targetTransform = nullptr;
    // The last run left the container transparent and moved by its offset, so both are put back
    // before the tweens start.
    containerCanvasGroup->alpha = 1;
    containerTransform->SetLocalPosition({});
    // Delayed so that the fade ends together with the move: with a time of 1 and a fadeTime of 0.3
    // it starts at 0.7.
    TweenService::Fade(*containerCanvasGroup, 0, fadeTime).SetEase(fadeEasing).SetDelay(time - fadeTime);
    TweenService::LocalMove(*containerTransform, offset, time).SetEase(easing).OnComplete([this] { SetActive(false); });
}

void FloatingTextUpgradesBehaviour::SetIconAndColor(Name icon, Color color) {
    iconImage->sprite = icon;
    iconImage->color = floatingText->color = color;
}

void FloatingTextUpgradesBehaviour::FixToTarget(Object& target, Vec3 fromTarget) {
    targetTransform = target;
    targetOffset = fromTarget;
}

void FloatingTextUpgradesBehaviour::OnLateUpdate() {
    // The container's own movement adds to this one, so the text drifts away from a target that it
    // also follows.
    if (targetTransform) GetObject().SetPosition(targetTransform->Position() + targetOffset);
}

}  // namespace wardsim
