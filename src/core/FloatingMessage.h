#pragma once

#include "platform/ui/Button.h"

namespace wardsim {

// A notice that goes when it is tapped.
class FloatingMessage : public Component {
public:
    Ref<Button> panel;

    void Initialise() {
        panel->SetActive(false);
        panel->onClick.Add(*this, [this] { panel->SetActive(false); });
    }
};

}  // namespace wardsim
