/*
 * Walks the children in order with a falling top edge, hanging each active one that has a
 * RectTransform from it.
 */
#include "platform/ui/VerticalLayout.h"

#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace wardsim {

void VerticalLayout::Arrange() const {
    const Rect area = WidgetFrame::Of(GetObject()).rect;
    float top = area.max.y;
    for (Object* child : GetObject().Children()) {
        const RectTransform* rect = child->Find<RectTransform>();
        if (!rect || !child->IsActiveSelf()) continue;
        const LayoutElement* element = child->Find<LayoutElement>();
        const float height = element ? element->preferredHeight : rect->RectWithin(area).Size().y;
        // The pivot's height, less the anchor's: top 100, height 40, pivot 0.5 and anchor 100 give
        // 80 - 100 = -20.
        const float y = top - height * (1 - rect->pivot.y) - rect->AnchorPoint(area).y;
        if (y != rect->AnchoredPosition().y) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        top -= height + spacing;
    }
}

}  // namespace wardsim
