/*
 * Remembers where the widget stands at start as its home, moves it to a low press, and returns it
 * when a pointer is released.
 */
#include "interface/indicators/MoveUIObjectToTapPosition.h"

#include "platform/host/App.h"
#include "platform/ui/RectTransform.h"

namespace wardsim {

void MoveUIObjectToTapPosition::OnStart() { startingPosition = rectTransform->AnchoredPosition(); }

void MoveUIObjectToTapPosition::OnUpdate() {
    if (Input::FindEvent(PointerEvent::Phase::Up)) rectTransform->SetAnchoredPosition(startingPosition);
}

void MoveUIObjectToTapPosition::OnPointerDown(const PointerEvent& event) {
    // On a screen 1919 high the limit is 959, so a press at 958 moves the widget.
    if (event.position.y >= std::floor(App::GetDevice().screenSize.y / 2)) return;
    rectTransform->SetAnchoredPosition(canvasRectTransform->ScreenToLocal(event.position));
}

}  // namespace wardsim
