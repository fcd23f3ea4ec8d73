/*
 * Changes the matrix it is given according to the time since the component was last enabled.
 */
#include "platform/ui/IdleMotion.h"

namespace wardsim {

void IdleMotion::Apply(Mat4& matrix) const {
    const double periods = (Time::UnscaledNow() - startTime) / period;
    const auto phase = static_cast<float>(periods - std::floor(periods));
    // Goes from 0 to 1 and back within a period: phase 0.25 gives 0.5, and phase 0.5 gives 1.
    const float swing = (1 - std::cos(2 * kPi * phase)) / 2;
    const auto scale = [&matrix](Vec2 by) {
        matrix[0] *= by.x;
        matrix[1] *= by.y;
    };

    switch (kind) {
        case Kind::Pulse: scale(1.0f + amount * swing); break;
        case Kind::Bob: matrix[3] += matrix * Vec4(amount * swing, 0, 0); break;
        case Kind::Spin: {
            const float angle = glm::radians(amount.x * phase);
            // Kept aside, since the next line still needs the old matrix[0].
            const Vec4 right = matrix * Vec4(std::cos(angle), std::sin(angle), 0, 0);
            matrix[1] = matrix * Vec4(-std::sin(angle), std::cos(angle), 0, 0);
            matrix[0] = right;
            break;
        }
        case Kind::PopIn:
            // The phase wraps for ever, so the count of periods is what ends the spring.
            if (periods < 1) scale(Lerp(amount, Vec2(1), Evaluate(Ease::BackOut, phase)));
            break;
    }
}

}  // namespace wardsim
