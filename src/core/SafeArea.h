#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wardsim {

class RectTransform;

// Anchors its panels to the part of the screen that no notch covers.
class SafeArea : public Component {
public:
    std::vector<Ref<RectTransform>> panels;
    bool conformX = true;
    bool conformY = true;

private:
    void OnCreate() override;
};

}  // namespace wardsim
