#pragma once

#include "platform/ui/PointerHandler.h"

namespace wardsim {

class RectTransform;

// Moves a widget to a press in the lower half of the screen, and back home when any touch ends.
class MoveUIObjectToTapPosition final : public PointerHandler {
public:
    Ref<RectTransform> canvasRectTransform;
    Ref<RectTransform> rectTransform;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;

    Vec2 startingPosition{0};
};

}  // namespace wardsim
