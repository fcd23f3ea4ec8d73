/*
 * Collapses the two anchors to their midpoint and sets the design size, which is the same for each
 * sprite.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"

namespace wardsim {

void Image::SetNativeSize() const {
    RectTransform& rect = GetRect();
    rect.anchorMin = rect.anchorMax = (rect.anchorMin + rect.anchorMax) / 2.0f;
    rect.sizeDelta = Vec2(Sprites::kDesignSize);
}

}  // namespace wardsim
