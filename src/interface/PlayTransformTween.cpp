#include "interface/PlayTransformTween.h"

namespace wardsim {

void PlayTransformTween::OnCreate() {
    for (const Property property : {Property::Position, Property::Rotation, Property::Scale}) {
        initial[static_cast<int>(property)] = Current(property);
    }
    if (callType == CallType::AtCreation) PlayTweenWithOriginalDelay();
}

void PlayTransformTween::OnEnable() {
    if (callType != CallType::OnEnable) return;
    if (playFromInitialValues) RestoreStart();
    PlayTweenWithOriginalDelay();
}

// What starts with every enable ends with the disable: an endless loop would otherwise run on unseen.
void PlayTransformTween::OnDisable() {
    if (callType != CallType::OnEnable) return;
    pending.Kill();
    playing.Kill();
}

void PlayTransformTween::PlayTween() { Play(Describe(forwardCallback)); }

void PlayTransformTween::PlayTweenReverse() {
    if (tweenType == TweenType::RotateAdd) return;
    NamedTween back = IsShake() ? Describe({}) : DescribeReverse();
    if (IsShake()) back.delay = 0;
    if (HasTarget()) back.value = initial[static_cast<int>(TweenedProperty())];
    Play(back);
}

void PlayTransformTween::PlayTweenWithOriginalDelay() {
    pending = Invoke(CallDelay(), [this] { PlayTween(); });
}

void PlayTransformTween::PlayTweenReverseWithOriginalDelay() {
    pending = Invoke(CallDelay(), [this] { PlayTweenReverse(); });
}

void PlayTransformTween::PlayTweenReverseWithOriginalDelayAlways() {
    pending = Invoke(callDelayTime, [this] { PlayTweenReverse(); });
}

void PlayTransformTween::SetCurrentValuesAsTarget() {
    if (HasTarget()) tweenValue = Current(TweenedProperty());
}

void PlayTransformTween::Play(const NamedTween& parameters) {
    playing.Kill();
    playing = PlayNamedTween(GetObject(), parameters);
}

NamedTween PlayTransformTween::Describe(const Callback& callback) const {
    NamedTween tween;
    tween.operation = tweenType;
    tween.value = tweenValue;
    tween.delay = delay;
    (HasTarget() && durationType == DurationType::Speed ? tween.speed : tween.time) = duration;
    if (!IsShake()) {
        tween.easeType = easeType;
        tween.loopType = loopType;
        tween.isLocal = isLocal;
        tween.ignoreTimeScale = ignoreTimeScale;
    }
    switch (callback.trigger) {
        case CallbackTrigger::OnStart: tween.onStart = callback.action; break;
        case CallbackTrigger::OnUpdate: tween.onUpdate = callback.action; break;
        case CallbackTrigger::OnComplete: tween.onComplete = callback.action; break;
    }
    return tween;
}

NamedTween PlayTransformTween::DescribeReverse() const {
    NamedTween tween = Describe(reverseCallback);
    tween.easeType = Mirrored(easeType);
    return tween;
}

PlayTransformTween::Property PlayTransformTween::TweenedProperty() const {
    switch (tweenType) {
        case TweenType::MoveTo:
        case TweenType::MoveFrom:
        case TweenType::ShakePosition:
        case TweenType::PunchPosition: return Property::Position;
        case TweenType::ScaleTo:
        case TweenType::ScaleFrom:
        case TweenType::ShakeScale:
        case TweenType::PunchScale: return Property::Scale;
        default: return Property::Rotation;
    }
}

Vec3 PlayTransformTween::Current(Property property) const {
    const Object& self = GetObject();
    if (property == Property::Position) return isLocal ? self.LocalPosition() : self.Position();
    if (property == Property::Rotation) return isLocal ? self.LocalEuler() : EulerAngles(self.Rotation());
    return self.LocalScale();
}

void PlayTransformTween::Restore(Property property) const {
    Object& self = GetObject();
    const Vec3 value = initial[static_cast<int>(property)];
    switch (property) {
        case Property::Position: isLocal ? self.SetLocalPosition(value) : self.SetPosition(value); break;
        case Property::Rotation: isLocal ? self.SetLocalEuler(value) : self.SetRotation(Euler(value)); break;
        case Property::Scale: self.SetLocalScale(value); break;
    }
}

void PlayTransformTweenReward::RestoreStart() const {
    for (const Property property : {Property::Position, Property::Rotation, Property::Scale}) Restore(property);
}

NamedTween PlayTransformTweenReward::DescribeReverse() const {
    return Describe(IsPunch() ? forwardCallback : Callback{});
}

}  // namespace wardsim
