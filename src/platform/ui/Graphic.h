#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace wardsim {

class RectTransform;

// Something drawn in its object's rectangle: an Image or a Text, one to an object. Its fields are read only when a
// frame is drawn, so setting them costs nothing.
class Graphic : public Component {
public:
    Color color = kWhite;
    bool raycastTarget = false;  // stops touches from reaching what lies behind; buttons do so without it

    RectTransform& GetRect() const;
};

}  // namespace wardsim
