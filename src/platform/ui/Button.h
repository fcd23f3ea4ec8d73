#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/PointerHandler.h"

namespace wardsim {

class Button final : public PointerHandler {
public:
    Event<> onClick;
    bool interactable = true;

    // While it is held, its sprite's face and its children sink by this much. With 0 it shrinks a little instead.
    float sinkDepth = 0;
    bool IsPressed() const { return pressed; }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick() override;

    bool pressed = false;
};

}  // namespace wardsim
