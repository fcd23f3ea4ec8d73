#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// On a VIP's model, for its clip events: the briefcase is put away during a treatment.
class BriefcaseHandler final : public Component {
public:
    void EnableBriefcase() const {
        if (briefcase) briefcase->SetActive(true);
    }
    void DisableBriefcase() const {
        if (briefcase) briefcase->SetActive(false);
    }

    Ref<Object> briefcase;
};

}  // namespace wardsim
