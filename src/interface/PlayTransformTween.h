// Components that move, turn, scale, shake or punch their own object with no code of its own: once at creation, on
// every enable, or when called. They record the object's transform at creation, to restart from it or go back to it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/time/NamedTween.h"

namespace wardsim {

class PlayTransformTween : public Component {
public:
    using TweenType = NamedTween::Operation;
    enum class CallType { AtCreation, OnEnable, WhenCalled };
    enum class DurationType { Time, Speed };
    enum class CallbackTrigger { OnStart, OnUpdate, OnComplete };

    struct Callback {
        CallbackTrigger trigger = CallbackTrigger::OnStart;
        Action action;
    };

    CallType callType = CallType::AtCreation;
    bool useCallDelay = false;
    float callDelayTime = 0;
    bool playFromInitialValues = false;

    TweenType tweenType = TweenType::MoveTo;
    Vec3 tweenValue{0};
    DurationType durationType = DurationType::Time;
    float duration = 0;
    float delay = 0;
    Ease easeType = Ease::Linear;
    Tween::Loop loopType = Tween::Loop::None;
    bool isLocal = true;
    bool ignoreTimeScale = false;
    Callback forwardCallback;
    Callback reverseCallback;

    // Each replaces the tween that this component is playing, so that loops never pile up.
    void PlayTween();
    void PlayTweenReverse();
    void PlayTweenWithOriginalDelay();
    void PlayTweenReverseWithOriginalDelay();
    void PlayTweenReverseWithOriginalDelayAlways();

    void SetCurrentValuesAsTarget();

protected:
    void Restore(PoseProperty::Kind kind) const { Property(kind).Write(initial[kind]); }
    NamedTween Describe(const Callback& callback) const;
    bool IsPunch() const { return NamedTween::IsPunch(tweenType); }

private:
    virtual void RestoreStart() const { Restore(TweenedKind()); }
    virtual NamedTween DescribeReverse() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Play(const NamedTween& parameters);
    PoseProperty Property(PoseProperty::Kind kind) const { return {GetObject(), kind, isLocal}; }
    PoseProperty::Kind TweenedKind() const { return NamedTween::PropertyOf(tweenType); }
    float CallDelay() const { return useCallDelay ? callDelayTime : 0; }
    bool HasTarget() const { return NamedTween::HasTarget(tweenType); }
    bool IsShake() const { return NamedTween::IsShake(tweenType); }

    Vec3 initial[3]{};  // by PoseProperty::Kind
    Tween pending;
    Tween playing;
};

// Restarts from the whole recorded transform, and goes back with the forward ease and no callback of its own.
class PlayTransformTweenReward final : public PlayTransformTween {
private:
    void RestoreStart() const override;
    NamedTween DescribeReverse() const override;
};

}  // namespace wardsim
