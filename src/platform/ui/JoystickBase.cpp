/*
 * Turns the place of a touch into an input vector and puts the handle where it belongs. A down
 * counts as the first drag, so the stick answers before the finger moves, and an up sets input and
 * handle back to zero.
 */
#include "platform/ui/JoystickBase.h"

#include "platform/base/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace wardsim {

void JoystickBase::Initialise() {
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    if (!GetObject().FindInParents<Canvas>()) Log::Error("The Joystick is not placed inside a canvas");
}

void JoystickBase::ResetInput() {
    input = {};
    handle->SetAnchoredPosition({});
}

void JoystickBase::OnPointerDown(const PointerEvent& event) {
    isJoystickActive = true;
    OnDrag(event);
}

void JoystickBase::OnDrag(const PointerEvent& event) {
    if (!isJoystickActive || !canDrag) return;
    const WidgetFrame frame = background->Frame();
    const Vec2 radius = frame.rect.Size() / 2.0f;
    input = frame.FromScreen(event.position) / radius;

    // A touch that has not moved reads as exactly nothing, whatever rounding the ring's placing has left.
    const float length = glm::length(input);
    // Beyond the ring the direction stays and the length is cut to 1: (3, 4) becomes (0.6, 0.8).
    // Between the dead zone and the ring the input is kept unscaled.
    input = length <= std::max(deadZone, 1e-4f) ? Vec2(0) : input / std::max(length, 1.0f);
    // The range alters only the handle's travel, not the input.
    handle->SetAnchoredPosition(input * radius * handleRange);
}

void JoystickBase::OnPointerUp(const PointerEvent& /*event*/) {
    if (!isJoystickActive) return;
    isJoystickActive = false;
    ResetInput();
}

Vec2 JoystickBase::ScreenPointToAnchoredPosition(Vec2 pixels) const { return background->AnchoredPositionAt(pixels); }

}  // namespace wardsim
