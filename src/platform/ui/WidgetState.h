#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// What a widget inherits from the canvases and groups over it. Drawing and touching both go by it, so that nothing
// unseen can be tapped.
struct WidgetState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool hasRaycaster = false;

    static WidgetState Of(const Object& widget);
    WidgetState OfChild(const Object& child) const;

    bool IsShown() const { return alpha > 0.004f; }
    bool TakesTouches() const { return IsShown() && blocksRaycasts && hasRaycaster; }

    // False for one that is inactive, or the top of a layer of its own.
    static bool IsInParentsLayer(const Object& child);
};

}  // namespace wardsim
