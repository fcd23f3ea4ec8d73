// Tweens. Each starts from the value at the call, takes its first step in the next frame, goes on while its
// object is inactive, and ends silently when the object is destroyed or reused by a pool. Of two tweens on one value
// the newer writes last. Calls chain:
//
//     TweenService::Scale(model, 1, 0.4f).SetEase(Ease::BackOut).OnComplete([this] { Open(); });
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Lifetime.h"
#include "platform/time/Tween.h"

namespace wardsim::TweenService {

enum class Axis { X, Y, Z };

// Calls `apply` with the eased progress, last with exactly its end value.
Tween Progress(Lifetime owner, float duration, Function<void(float)> apply);

template <class T, class Apply>
Tween Value(Lifetime owner, T from, T to, float duration, Apply apply) {
    return Progress(owner, duration, [=](float t) { apply(t == 1 ? to : Lerp(from, to, t)); });
}

Tween DelayedCall(Lifetime owner, float delay, Action action);  // a delay of 0 runs at once
Tween NextFrame(Lifetime owner, Action action);

Tween Move(Object& object, Vec3 to, float duration);
Tween Move(Object& object, Axis axis, float to, float duration);
Tween LocalMove(Object& object, Vec3 to, float duration);
Tween LocalMove(Object& object, Axis axis, float to, float duration);
Tween Rotate(Object& object, Quat to, float duration);  // the short way round
Tween LocalRotate(Object& object, Quat to, float duration);
Tween Scale(Object& object, Vec3 to, float duration);
Tween Scale(Object& object, float to, float duration);
Tween Scale(Object& object, Axis axis, float to, float duration);

// A flight along a quadratic curve whose control point lies above and beside the middle of the way. The second form
// follows a target that moves.
Tween BezierMove(Object& object, Vec3 to, float upOffset, float sideOffset, float duration);
Tween BezierFollow(Object& object, Object& target, float upOffset, float sideOffset, float duration);

void Reserve(int capacity);  // never a limit

}  // namespace wardsim::TweenService
