#pragma once

#include "interface/PlayTransformTween.h"

namespace wardsim {

// A tween that plays whenever the object appears, from the pose that it was built in.
inline PlayTransformTween& PlayWhenShown(Object& object, PlayTransformTween::TweenType type, Vec3 value, float duration,
                                         Ease ease) {
    auto& tween = object.Add<PlayTransformTween>();
    tween.callType = PlayTransformTween::CallType::OnEnable;
    tween.playFromInitialValues = true;
    tween.tweenType = type;
    tween.tweenValue = value;
    tween.duration = duration;
    tween.easeType = ease;
    return tween;
}

}  // namespace wardsim
