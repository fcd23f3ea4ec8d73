/*
 * Builds the ready-made tweens out of one primitive. Progress hands the engine a function of the
 * eased progress; Value, from the header, turns that into a blend between two values, and the
 * object tweens read their start through a getter and write through a setter. The start is
 * captured at the call, so a delay chained on afterwards does not make it be read later.
 */
#include "platform/time/TweenService.h"

#include "platform/scene/Object.h"
#include "platform/time/TweenEngine.h"

namespace wardsim::TweenService {
namespace {

using Getter = Vec3 (Object::*)() const;
using Setter = void (Object::*)(Vec3);

// Tweens may hold their object by plain reference: its Lifetime ends them before it goes.
template <Getter get, Setter set>
Tween AllAxes(Object& object, Vec3 to, float duration) {
    // Writes the whole vector, so it overrides what an older tween has written to a single axis in
    // the same step.
    return Value(object, (object.*get)(), to, duration, [&object](Vec3 value) { (object.*set)(value); });
}

template <Getter get, Setter set>
Tween OneAxis(Object& object, Axis axis, float to, float duration) {
    const int index = static_cast<int>(axis);
    return Value(object, (object.*get)()[index], to, duration, [&object, index](float value) {
        // Read afresh in every step, so that tweens on different axes of one object, or other code
        // moving it, keep their effect on the other two.
        Vec3 vector = (object.*get)();
        vector[index] = value;
        (object.*set)(vector);
    });
}

Vec3 BezierPoint(Vec3 from, Vec3 to, float upOffset, float sideOffset, float t) {
    // Level, and at right angles to the way.
    const Vec3 side = Normalised(glm::cross(kUp, to - from));
    // The curve only goes halfway to its control point: with an upOffset of 4, it is 2 above the
    // straight line at t = 0.5.
    const Vec3 control = (from + to) / 2.0f + kUp * upOffset + side * sideOffset;
    return t == 1 ? to : Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
}

}  // namespace

Tween Progress(Lifetime owner, float duration, Function<void(float)> apply) {
    return TweenEngine::Add(TweenEngine::Pass::Tweens, owner, duration, std::move(apply));
}

Tween DelayedCall(Lifetime owner, float delay, Action action) {
    // The wait is the tween's duration, and there is no value to apply. The action takes the place
    // of OnComplete, so chaining another OnComplete would replace it.
    if (delay > 0) return Progress(owner, delay, nullptr).OnComplete(std::move(action));
    action();
    // The action has already run, so this empty handle ignores whatever is chained to it.
    return {};
}

Tween NextFrame(Lifetime owner, Action action) {
    // With no duration it is due at its first step. Unscaled, because on scaled time it would wait
    // for as long as the game stands still.
    return Progress(owner, 0, nullptr).SetUnscaled().OnComplete(std::move(action));
}

Tween Move(Object& object, Vec3 to, float duration) {
    return AllAxes<&Object::Position, &Object::SetPosition>(object, to, duration);
}

Tween Move(Object& object, Axis axis, float to, float duration) {
    return OneAxis<&Object::Position, &Object::SetPosition>(object, axis, to, duration);
}

Tween LocalMove(Object& object, Vec3 to, float duration) {
    return AllAxes<&Object::LocalPosition, &Object::SetLocalPosition>(object, to, duration);
}

Tween LocalMove(Object& object, Axis axis, float to, float duration) {
    return OneAxis<&Object::LocalPosition, &Object::SetLocalPosition>(object, axis, to, duration);
}

Tween Rotate(Object& object, Quat to, float duration) {
    return Progress(object, duration,
                    [&object, from = object.Rotation(), to](float t) { object.SetRotation(Slerp(from, to, t)); });
}

Tween LocalRotate(Object& object, Quat to, float duration) {
    return Progress(object, duration, [&object, from = object.LocalRotation(), to](float t) {
        object.SetLocalRotation(Slerp(from, to, t));
    });
}

Tween Scale(Object& object, Vec3 to, float duration) {
    return AllAxes<&Object::LocalScale, &Object::SetLocalScale>(object, to, duration);
}

// The same factor on all three axes, whatever the proportions were before.
Tween Scale(Object& object, float to, float duration) { return Scale(object, Vec3(to), duration); }

Tween Scale(Object& object, Axis axis, float to, float duration) {
    return OneAxis<&Object::LocalScale, &Object::SetLocalScale>(object, axis, to, duration);
}

Tween BezierMove(Object& object, Vec3 to, float upOffset, float sideOffset, float duration) {
    return Progress(object, duration, [=, &object, from = object.Position()](float t) {
        object.SetPosition(BezierPoint(from, to, upOffset, sideOffset, t));
    });
}

Tween BezierFollow(Object& object, Object& target, float upOffset, float sideOffset, float duration) {
    // The object owns the tween, so the target may go first and is held by a Ref. The object then
    // stays where it is, but the tween runs on and still completes.
    return Progress(object, duration, [=, &object, from = object.Position(), to = Ref<Object>(target)](float t) {
        if (to) object.SetPosition(BezierPoint(from, to->Position(), upOffset, sideOffset, t));
    });
}

// A negative count would turn into a huge size_t, and the engine would try to add that many slots.
void Reserve(int capacity) { TweenEngine::Reserve(std::max(capacity, 0)); }

}  // namespace wardsim::TweenService
