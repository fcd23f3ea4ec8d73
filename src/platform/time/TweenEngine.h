// The one engine behind tweens of every style, delayed calls and delayed invocations. Games use TweenService.
#pragma once

#include "platform/scene/Lifetime.h"
#include "platform/time/Tween.h"

namespace wardsim {

class TweenEngine {
public:
    enum class Pass { Invocations, Tweens };

    static Tween Add(Pass pass, Lifetime owner, float duration, Function<void(float)> apply);
    static void Step(Pass pass);
    static void Reserve(size_t capacity);
};

}  // namespace wardsim
