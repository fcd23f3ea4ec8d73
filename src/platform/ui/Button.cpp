/*
 * Tracks whether the button is held and passes clicks on, asking interactable anew at each event.
 */
#include "platform/ui/Button.h"

#include "platform/ui/PointerRouter.h"

namespace wardsim {

void Button::OnPointerDown(const PointerEvent& /*event*/) { pressed = interactable; }
void Button::OnPointerUp(const PointerEvent& /*event*/) { pressed = false; }

void Button::OnDrag(const PointerEvent& event) {
    // Sliding off releases the button, and sliding back presses it again.
    pressed = interactable && PointerRouter::HandlerAt(event.position) == this;
}

void Button::OnPointerClick() {
    if (interactable) onClick();
}

}  // namespace wardsim
