#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// The height of a row of a VerticalLayout, in place of its rectangle's.
class LayoutElement final : public Component {
public:
    float preferredHeight = 0;
};

}  // namespace wardsim
