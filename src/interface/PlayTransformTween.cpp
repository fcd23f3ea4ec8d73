/*
 * Plays one configured tween on its own object, forward or back towards the recorded start. The
 * callType decides whether creation, enabling or outside code starts it. Delayed starts wait in
 * pending, and Play kills the running tween before it stores the new one in playing. Describe
 * turns the fields into a NamedTween, and the virtual DescribeReverse adapts it for the way back.
 */
#include "interface/PlayTransformTween.h"

namespace wardsim {
namespace {

constexpr PoseProperty::Kind kWholePose[] = {PoseProperty::kPosition, PoseProperty::kRotation, PoseProperty::kScale};

}  // namespace

void PlayTransformTween::OnCreate() {
    // Recorded before the tween can start below, or a moved transform could be taken for the
    // start.
    for (const PoseProperty::Kind kind : kWholePose) initial[kind] = Property(kind).Read();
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
    // RotateAdd has no way back here: the call returns before Play, so a running tween goes on.
    if (tweenType == TweenType::RotateAdd) return;
    // A shake is simply played again, without its delay or a callback.
    NamedTween back = IsShake() ? Describe({}) : DescribeReverse();
    if (IsShake()) back.delay = 0;
    if (HasTarget()) back.value = initial[TweenedKind()];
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
    // Changes only the forward target; the reverse still goes to the pose recorded at creation.
    if (HasTarget()) tweenValue = Property(TweenedKind()).Read();
}

void PlayTransformTween::Play(const NamedTween& parameters) {
    playing.Kill();
    playing = PlayNamedTween(GetObject(), parameters);
}

// The duration counts as a speed only for operations with a target; the others take it as a time,
// whatever durationType says.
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

void PlayTransformTweenReward::RestoreStart() const {
    for (const PoseProperty::Kind kind : kWholePose) Restore(kind);
}

NamedTween PlayTransformTweenReward::DescribeReverse() const {
    // Only a punch keeps the forward callback when it is played in reverse.
    return Describe(IsPunch() ? forwardCallback : Callback{});
}

}  // namespace wardsim
