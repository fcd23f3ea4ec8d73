#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// Shows the way to a VIP who is off screen. Its first child is the arrow and its second the marker. The arrow is
// turned so that its x axis leads from the VIP to the middle of the screen: draw it pointing left. It moves up or down
// the screen's edge, to where it covers no price and no other widget.
class VIPTargetIndicator final : public Component {
public:
    Ref<Object> point;
    Ref<Object> vipIcon;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    Vec2 home{0};
    bool isHomeKnown = false;
    size_t move = 0;  // of its moves up and down the edge
};

}  // namespace wardsim
