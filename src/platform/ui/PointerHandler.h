#pragma once

#include "platform/host/Input.h"
#include "platform/scene/Component.h"

namespace wardsim {

// A widget that takes the touches in its rectangle, on a screen canvas. It follows one finger at a time, and every
// down is answered by exactly one up, even if the widget is hidden or its canvas stops taking touches in between.
class PointerHandler : public Component {
public:
    float touchMargin = 0;  // how far outside its rectangle a touch still counts

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick() {}  // after an up that is still on the widget
};

}  // namespace wardsim
