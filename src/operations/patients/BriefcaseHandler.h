#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// On a VIP's model, for its clip events: the briefcase is put away during a treatment.
class BriefcaseHandler final : public Component {
public:
    void EnableBriefcase() const { SetActiveIfPresent(briefcase, true); }
    void DisableBriefcase() const { SetActiveIfPresent(briefcase, false); }

    Ref<Object> briefcase;
};

}  // namespace wardsim
