#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class CanvasGroup;
class Image;
class Text;
struct Item;

// An order bubble: an item's icon and, from two up, how many.
class ItemIndicatorBehaviour : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> iconImage;
    Ref<Text> orderQuantity;  // its parent is what is hidden

    void Initialise(const Item& item, int quantity);
    void ChangeQuantity(int quantity);
    void Disable();

private:
    Tween fadeTween;
};

}  // namespace wardsim
