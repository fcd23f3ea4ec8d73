// The tween service's named-parameter style:
//
//     PlayNamedTween(object, {.operation = Operation::PunchScale, .value = {0.2f, 0.2f, 0}, .time = 0.5f});
#pragma once

#include "platform/base/Math.h"
#include "platform/time/Tween.h"

namespace wardsim {

class Object;

// One of the three vectors of an object's pose.
struct PoseProperty {
    enum Kind { kPosition, kRotation, kScale };

    Vec3 Read() const;
    void Write(Vec3 value) const;

    Object& object;
    Kind kind;
    bool isLocal;  // a scale always is
};

struct NamedTween {
    enum class Operation {
        // clang-format off
        MoveTo, MoveFrom, RotateTo, RotateFrom, ScaleTo, ScaleFrom,
        ShakePosition, ShakeRotation, ShakeScale, PunchPosition, PunchRotation, PunchScale, RotateAdd,
        // clang-format on
    };

    static PoseProperty::Kind PropertyOf(Operation operation);
    static bool HasTarget(Operation operation) { return operation <= Operation::ScaleFrom; }
    static bool IsShake(Operation operation) {
        return operation >= Operation::ShakePosition && operation <= Operation::ShakeScale;
    }
    static bool IsPunch(Operation operation) {
        return operation >= Operation::PunchPosition && operation <= Operation::PunchScale;
    }

    Operation operation = Operation::MoveTo;
    Vec3 value{0};  // a position, Euler angles or a scale; the amount of a shake, punch or RotateAdd
    float time = 1;
    float speed = 0;  // units a second, in place of `time` when above 0
    float delay = 0;
    Ease easeType = Ease::Linear;
    Tween::Loop loopType = Tween::Loop::None;
    bool isLocal = true;
    bool ignoreTimeScale = false;
    Action onStart;
    Action onUpdate;
    Action onComplete;
};

Tween PlayNamedTween(Object& object, const NamedTween& parameters);

}  // namespace wardsim
