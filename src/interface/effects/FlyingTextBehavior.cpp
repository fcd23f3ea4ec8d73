/*
 * Runs a label through its life: Init places it and fades it in, UpdateText sets its number,
 * OnUpdate pulses it, and Fly sends it off and ends the pulse.
 */
#include "interface/effects/FlyingTextBehavior.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace wardsim {
namespace {

// The pulse goes from the first of each pair to the second over kBuildUpTime.
constexpr float kBuildUpTime = 10;
constexpr float kMinScale = 1, kMaxScale = 1.5f;
constexpr float kMinSwing = 0.1f, kMaxSwing = 0.2f;
constexpr float kMinSpeed = 0.6f, kMaxSpeed = 0.75f;

}  // namespace

void FlyingTextBehavior::Init(Object& parent, Name icon, Vec2 position) {
    Object& object = GetObject();
    object.SetParentKeepingLocal(&parent);
    object.ResetLocal();
    image->sprite = icon;

    auto& group = object.Get<CanvasGroup>();
    // Fly leaves the group transparent, so a label used again must fade in afresh.
    group.alpha = 0;
    TweenService::Fade(group, 1, 0.2f);
    auto& rect = object.Get<RectTransform>();
    rect.SetAnchoredPosition(position - Vec2(0, 50));
    TweenService::AnchoredMove(rect, position, 0.5f).SetEase(Ease::QuadOut);

    // Only the number is cleared; the text stays as it was until UpdateText.
    amount = 0;
    startTime = Time::Now();
    isAlive = true;
}

void FlyingTextBehavior::UpdateText(int newAmount) {
    amount = newAmount;
    text->SetText("+" + std::to_string(amount));
}

void FlyingTextBehavior::Fly(Vec2 finalPosition, Action onComplete) {
    Object& object = GetObject();
    TweenService::AnchoredMove(object.Get<RectTransform>(), finalPosition, 0.6f)
        .SetEase(Ease::QuadOutIn)
        .OnComplete(std::move(onComplete));
    TweenService::Scale(object, 0.5f, 0.6f).SetEase(Ease::SineOut);
    // Starting at 0.4 s and lasting 0.2 s, the fade ends with the 0.6 s flight.
    After(0.4f, [&object] { TweenService::Fade(object.Get<CanvasGroup>(), 0, 0.2f); });
    // Stops OnUpdate from overwriting the scale that the tween is now shrinking.
    isAlive = false;
}

void FlyingTextBehavior::OnUpdate() {
    if (!isAlive) return;
    const auto age = static_cast<float>(Time::Now() - startTime);
    // Squared easing: at 5 s k is 0.25, so the base scale is 1.125, the swing 0.125 and the rate
    // 0.6375 pulses a second.
    const float k = Evaluate(Ease::QuadIn, Clamp01(age / kBuildUpTime));
    const float pulse = scaleAnimationCurve.Evaluate(std::fmod(age * Lerp(kMinSpeed, kMaxSpeed, k), 1.0f));
    GetObject().SetLocalScale(Lerp(kMinScale, kMaxScale, k) + Lerp(kMinSwing, kMaxSwing, k) * pulse);
}

}  // namespace wardsim
