#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// Beside a screen canvas: how many pixels a unit takes. Whatever it matches, the whole reference area stays on screen.
class CanvasScaler final : public Component {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    float matchWidthOrHeight = 0;  // 0 matches the width, 1 the height
};

}  // namespace wardsim
