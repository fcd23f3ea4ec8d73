#pragma once

#include <cstdint>

#include "platform/base/Function.h"
#include "platform/time/Ease.h"

namespace wardsim {

// A handle to a running tween or delayed call (see TweenService). Everything does nothing once it has ended, so a
// default or stale handle needs no check.
class Tween {
public:
    enum class Loop { None, Restart, PingPong };

    Tween() = default;

    Tween SetEase(Ease ease) const;            // Linear by default
    Tween SetCurve(const Curve& curve) const;  // the curve must outlive the tween
    Tween SetDelay(float seconds) const;
    Tween SetUnscaled(bool unscaled = true) const;
    Tween SetLoop(Loop loop) const;  // endless; OnComplete runs after every pass
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    void Kill() const;     // without completing
    void Restart() const;  // back to no progress

private:
    friend class TweenEngine;
    Tween(uint32_t index, uint64_t serial) : index(index), serial(serial) {}

    uint32_t index = 0;
    uint64_t serial = 0;
};

}  // namespace wardsim
