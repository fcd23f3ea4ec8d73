#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// Keeps a widget lively, in unscaled time. The motion is applied only as the widget is drawn, so it never fights a
// tween, moves a touch target or costs anything unseen.
class IdleMotion final : public Component {
public:
    enum class Kind {
        Pulse,  // grows by the amount and back
        Bob,    // moves by the amount and back
        Spin,   // turns by amount.x degrees, anticlockwise
        PopIn,  // springs from the amount's scale to its own, once for each enable
    };

    IdleMotion(Kind kind, Vec2 amount, float period) : kind(kind), amount(amount), period(period) {}

    void Apply(Mat4& matrix) const;

private:
    void OnEnable() override { startTime = Time::UnscaledNow(); }

    Kind kind;
    Vec2 amount;
    float period;
    double startTime = 0;
};

}  // namespace wardsim
