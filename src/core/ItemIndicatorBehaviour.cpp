/*
 * Fills an order bubble and fades it in, and on Disable ends the fade and hides it.
 */
#include "core/ItemIndicatorBehaviour.h"

#include "core/Item.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace wardsim {

void ItemIndicatorBehaviour::Initialise(const Item& item, int quantity) {
    iconImage->sprite = item.icon;
    iconImage->color = kBlack;
    iconImage->GetObject().SetLocalScale(1.5f);

    canvasGroup->alpha = 0;
    fadeTween = TweenService::Fade(*canvasGroup, 1, 0.2f);

    ChangeQuantity(quantity);
    // Whether the number shows is decided here alone; ChangeQuantity rewrites the text and leaves
    // its parent as it was.
    orderQuantity->GetObject().Parent()->SetActive(quantity >= 2);
}

void ItemIndicatorBehaviour::ChangeQuantity(int quantity) { orderQuantity->SetText(std::to_string(quantity)); }

void ItemIndicatorBehaviour::Disable() {
    // Killed first, because a fade still running would raise alpha again.
    fadeTween.Kill();
    canvasGroup->alpha = 0;
    SetActive(false);
}

}  // namespace wardsim
