/*
 * Turns a set of parameters into a tween of one vector of an object's pose. PlayNamedTween picks
 * the vector from the operation, has Travel or Disturb build the tween, and applies delay, loop
 * and callbacks to either in the same way. The pose is read during the call, so a delay does not
 * change where the tween starts from.
 */
#include "platform/time/NamedTween.h"

#include "platform/base/Random.h"
#include "platform/scene/Object.h"
#include "platform/time/TweenService.h"

namespace wardsim {
namespace {

using Operation = NamedTween::Operation;

bool StartsFromValue(Operation operation) {
    return operation == Operation::MoveFrom || operation == Operation::RotateFrom || operation == Operation::ScaleFrom;
}

Tween Travel(const PoseProperty& property, const NamedTween& parameters) {
    Vec3 from = property.Read();
    Vec3 to = parameters.value;
    if (parameters.operation == Operation::RotateAdd) {
        // The sum is not shortened, so adding 720 degrees makes two full turns.
        to += from;
    } else {
        // Each axis is shortened by itself. From 350 to 10 the difference is -340, which rounds to
        // -1 turn, so the target becomes 370 and the object turns 20 degrees.
        if (property.kind == PoseProperty::kRotation) to -= 360.0f * glm::round((to - from) / 360.0f);  // the short way
        if (StartsFromValue(parameters.operation)) {
            std::swap(from, to);
            // Written now, so that the object is already at its starting value during a delay.
            property.Write(from);
        }
    }
    // The distance is taken after the shortening. A turn of (30, 40, 0) degrees counts as 50, and
    // at speed 25 takes 2 seconds.
    const float time = parameters.speed > 0 ? glm::distance(from, to) / parameters.speed : parameters.time;
    return TweenService::Value(property.object, from, to, time, [property](Vec3 value) { property.Write(value); })
        .SetEase(parameters.easeType);
}

// A shake or a punch: an offset that dies away, leaving the object as it was.
Tween Disturb(const PoseProperty& property, const NamedTween& parameters) {
    // The speed and the easing are not used for these operations.
    const bool isShake = NamedTween::IsShake(parameters.operation);
    const Vec3 rest = property.Read();
    return TweenService::Progress(property.object, parameters.time, [=, amount = parameters.value](float t) {
        // A punch makes three full swings, in step on all axes. It fades by (1 - t) here and again
        // below: at t = 0.25 the sine is -1 and the offset is -0.5625 of the amount. A shake
        // replaces the swing with random values and so fades only once. Both end exactly at rest.
        Vec3 swing(std::sin(t * 6 * kPi) * (1 - t));
        for (int i = 0; isShake && i < 3; i++) swing[i] = Random::Cosmetic().Range(-1, 1);
        property.Write(rest + amount * swing * (1 - t));
    });
}

}  // namespace

Vec3 PoseProperty::Read() const {
    if (kind == kScale) return object.LocalScale();
    if (kind == kPosition) return isLocal ? object.LocalPosition() : object.Position();
    return EulerAngles(isLocal ? object.LocalRotation() : object.Rotation());
}

void PoseProperty::Write(Vec3 value) const {
    if (kind == kScale) return object.SetLocalScale(value);
    if (kind == kPosition) return isLocal ? object.SetLocalPosition(value) : object.SetPosition(value);
    isLocal ? object.SetLocalEuler(value) : object.SetRotation(Euler(value));
}

PoseProperty::Kind NamedTween::PropertyOf(Operation operation) {
    switch (operation) {
        case Operation::MoveTo:
        case Operation::MoveFrom:
        case Operation::ShakePosition:
        case Operation::PunchPosition: return PoseProperty::kPosition;
        case Operation::ScaleTo:
        case Operation::ScaleFrom:
        case Operation::ShakeScale:
        case Operation::PunchScale: return PoseProperty::kScale;
        // Takes every rotation, RotateAdd included; a new operation without a case of its own
        // would land here too.
        default: return PoseProperty::kRotation;
    }
}

Tween PlayNamedTween(Object& object, const NamedTween& parameters) {
    const PoseProperty property{object, NamedTween::PropertyOf(parameters.operation), parameters.isLocal};
    const bool disturbs = NamedTween::IsShake(parameters.operation) || NamedTween::IsPunch(parameters.operation);
    return (disturbs ? Disturb(property, parameters) : Travel(property, parameters))
        .SetDelay(parameters.delay)
        .SetLoop(parameters.loopType)
        .SetUnscaled(parameters.ignoreTimeScale)
        .OnStart(parameters.onStart)
        .OnUpdate(parameters.onUpdate)
        .OnComplete(parameters.onComplete);
}

}  // namespace wardsim
