/*
 * Folds the chain of ancestors into one state. `Of` recurses up to the root first, and each level
 * on the way back down applies its own canvas and group through `OfChild`.
 */
#include "platform/ui/WidgetState.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"

namespace wardsim {

WidgetState WidgetState::Of(const Object& widget) {
    return (widget.Parent() ? Of(*widget.Parent()) : WidgetState{}).OfChild(widget);
}

WidgetState WidgetState::OfChild(const Object& child) const {
    WidgetState state = *this;
    if (!child.IsActiveSelf()) state.alpha = 0;
    if (const Canvas* canvas = child.Find<Canvas>()) {
        const GraphicRaycaster* raycaster = child.Find<GraphicRaycaster>();
        state.hasRaycaster = raycaster && raycaster->IsEnabled();
        // A zero survives the products below, so nothing further down the tree can show again.
        if (!canvas->IsEnabled()) state.alpha = 0;
    }
    if (const CanvasGroup* group = child.Find<CanvasGroup>(); group && group->IsEnabled()) {
        // Nested enabled groups multiply: 0.5 inside 0.5 leaves 0.25.
        state.alpha *= Clamp01(group->alpha);
        state.interactable &= group->interactable;
        state.blocksRaycasts &= group->blocksRaycasts;
    }
    return state;
}

bool WidgetState::IsInParentsLayer(const Object& child) {
    if (!child.IsActiveSelf()) return false;
    const Canvas* canvas = child.Find<Canvas>();
    return !canvas || !canvas->IsLayer();
}

}  // namespace wardsim
