#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class Animator;

// On each of a VIP's models: the briefcase that goes with it.
class BriefcaseHolder final : public Component {
public:
    // The local pose of the briefcase's first child, while it is carried and while the bill is shown.
    static constexpr Vec3 kCarriedEuler{-90, 0, 0};
    static constexpr Vec3 kPresentedEuler{75, -135, -90};
    static constexpr Vec3 kPresentedPosition{0, 0.34f, 0.31f};

    Ref<Object> briefcase;
    Ref<Object> glowParticle;
    Ref<Animator> briefcaseAnimator;

private:
    void OnEnable() override;
};

}  // namespace wardsim
