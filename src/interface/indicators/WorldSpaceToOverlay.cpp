/*
 * Shifts each viewport point so the centre is zero, then multiplies by the canvas size: (0.75,
 * 0.5) on a 1000 by 600 canvas becomes (250, 0).
 */
#include "interface/indicators/WorldSpaceToOverlay.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace wardsim {

void WorldSpaceToOverlay::OnUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    for (const auto& [worldPos, element] : uiElem) {
        if (element)
            element->SetAnchoredPosition((Vec2(camera->WorldToViewport(worldPos)) - 0.5f) * canvasRect->Size());
    }
}

}  // namespace wardsim
