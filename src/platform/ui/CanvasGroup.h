#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// Fades, and takes out of touch, its object and everything below it.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;    // off: its buttons still stop touches, but do nothing
    bool blocksRaycasts = true;  // off: touches pass through
};

}  // namespace wardsim
