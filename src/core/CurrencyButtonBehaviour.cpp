/*
 * Shows a price on a button and picks the sprite and text colour by whether the balance covers it.
 * Initialise stores the type and price that Redraw compares with the balance. Nothing here listens
 * for changes, so the owner has to call Redraw after one.
 */
#include "core/CurrencyButtonBehaviour.h"

#include "core/CurrenciesController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wardsim {

void CurrencyButtonBehaviour::Initialise(Currency::Type type, int price) {
    currencyType = type;
    requiredAmount = price;
    currencyImage->sprite = CurrenciesController::GetCurrency(type).icon;
    SetText(CurrenciesHelper::Format(price));
    Redraw();
}

void CurrencyButtonBehaviour::Redraw() { SetLook(CurrenciesController::HasAmount(currencyType, requiredAmount)); }

// Changes the label alone; Redraw still tests the price given to Initialise.
void CurrencyButtonBehaviour::SetText(std::string_view text) { currencyAmountText->SetText(text); }

void CurrencyButtonBehaviour::SetLook(bool active) {
    buttonImage->sprite = active ? activeBackgroundSprite : inactiveBackgroundSprite;
    currencyAmountText->color = active ? activeTextColor : inactiveTextColor;
}

}  // namespace wardsim
