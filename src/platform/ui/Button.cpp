#include "platform/ui/Button.h"

#include "platform/base/PerRun.h"
#include "platform/ui/PointerRouter.h"

namespace wardsim {
namespace {

PerRun<Event<>> anyClick;

}  // namespace

Event<>& Button::OnAnyClick() { return *anyClick; }

void Button::OnPointerDown(const PointerEvent& /*event*/) { pressed = interactable; }
void Button::OnPointerUp(const PointerEvent& /*event*/) { pressed = false; }

void Button::OnDrag(const PointerEvent& event) {
    pressed = interactable && PointerRouter::HandlerAt(event.position) == this;
}

void Button::OnPointerClick() {
    if (!interactable) return;
    OnAnyClick()();
    onClick();
}

}  // namespace wardsim
