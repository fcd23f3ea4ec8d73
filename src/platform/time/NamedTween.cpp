#include "platform/time/NamedTween.h"

#include "platform/base/Random.h"
#include "platform/scene/Object.h"
#include "platform/time/TweenService.h"

namespace wardsim {
namespace {

using Operation = NamedTween::Operation;

// The vector that an operation works on.
struct Property {
    enum Kind { kPosition, kRotation, kScale };

    Object& object;
    Kind kind;
    bool isLocal;

    Vec3 Read() const {
        if (kind == kScale) return object.LocalScale();
        if (kind == kPosition) return isLocal ? object.LocalPosition() : object.Position();
        return EulerAngles(isLocal ? object.LocalRotation() : object.Rotation());
    }

    void Write(Vec3 value) const {
        if (kind == kScale) return object.SetLocalScale(value);
        if (kind == kPosition) return isLocal ? object.SetLocalPosition(value) : object.SetPosition(value);
        isLocal ? object.SetLocalEuler(value) : object.SetRotation(Euler(value));
    }
};

Property::Kind KindOf(Operation operation) {
    const int index = static_cast<int>(operation);
    if (operation == Operation::RotateAdd) return Property::kRotation;
    return static_cast<Property::Kind>(operation < Operation::ShakePosition ? index / 2 : index % 3);
}

Tween Travel(const Property& property, const NamedTween& parameters) {
    Vec3 from = property.Read();
    Vec3 to = parameters.value;
    if (parameters.operation == Operation::RotateAdd) {
        to += from;
    } else {
        if (property.kind == Property::kRotation) to -= 360.0f * glm::round((to - from) / 360.0f);  // the short way
        if (static_cast<int>(parameters.operation) % 2 == 1) {                                      // a "From"
            std::swap(from, to);
            property.Write(from);
        }
    }
    const float time = parameters.speed > 0 ? glm::distance(from, to) / parameters.speed : parameters.time;
    return TweenService::Value(property.object, from, to, time, [property](Vec3 value) { property.Write(value); })
        .SetEase(parameters.easeType);
}

// A shake or a punch: an offset that dies away, leaving the object as it was.
Tween Disturb(const Property& property, const NamedTween& parameters) {
    const bool isShake = parameters.operation < Operation::PunchPosition;
    const Vec3 rest = property.Read();
    return TweenService::Progress(property.object, parameters.time, [=, amount = parameters.value](float t) {
        Vec3 swing(std::sin(t * 6 * kPi) * (1 - t));
        for (int i = 0; isShake && i < 3; i++) swing[i] = Random::Cosmetic().Range(-1, 1);
        property.Write(rest + amount * swing * (1 - t));
    });
}

}  // namespace

Tween PlayNamedTween(Object& object, const NamedTween& parameters) {
    const Property property{object, KindOf(parameters.operation), parameters.isLocal};
    const bool travels =
        parameters.operation < Operation::ShakePosition || parameters.operation == Operation::RotateAdd;
    return (travels ? Travel(property, parameters) : Disturb(property, parameters))
        .SetDelay(parameters.delay)
        .SetLoop(parameters.loopType)
        .SetUnscaled(parameters.ignoreTimeScale)
        .OnStart(parameters.onStart)
        .OnUpdate(parameters.onUpdate)
        .OnComplete(parameters.onComplete);
}

}  // namespace wardsim
