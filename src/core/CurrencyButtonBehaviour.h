#pragma once

#include <string_view>

#include "core/Currency.h"
#include "platform/base/Color.h"

namespace wardsim {

class Button;
class Image;
class Text;

// The look of a button with a price: active while the player can afford it.
class CurrencyButtonBehaviour {
public:
    Ref<Button> buttonBehaviour;
    Ref<Image> buttonImage;
    Ref<Image> currencyImage;
    Ref<Text> currencyAmountText;
    Name activeBackgroundSprite;
    Name inactiveBackgroundSprite;
    Color activeTextColor = kWhite;
    Color inactiveTextColor = kWhite;

    void Initialise(Currency::Type type, int price);
    void Redraw();
    void SetText(std::string_view text);
    void Enable() { SetLook(true); }
    void Disable() { SetLook(false); }

private:
    void SetLook(bool active);

    Currency::Type currencyType = Currency::Type::Money;
    int requiredAmount = 0;
};

}  // namespace wardsim
