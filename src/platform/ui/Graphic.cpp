/*
 * Looks the rectangle up on the graphic's own object at each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace wardsim {

RectTransform& Graphic::GetRect() const { return GetObject().Get<RectTransform>(); }

}  // namespace wardsim
