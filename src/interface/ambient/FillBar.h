#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class RectTransform;

// On a filled Image: fills it over seven seconds from every enable, while a mask slides along with the edge.
class FillBar final : public Component {
public:
    static constexpr Vec2 kMaskEnd{507, 0};

    Ref<RectTransform> scissor;

private:
    void OnEnable() override { Start(Fill()); }
    Sequence Fill();
};

}  // namespace wardsim
