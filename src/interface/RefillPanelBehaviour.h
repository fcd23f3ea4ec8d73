#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace wardsim {

class Button;
class TucShopBehaviour;

// The main page's offer to restock the empty shop. It binds its own buttons, and scales its first child in and out.
// While it is shown, a tap on a collider tagged "Ad" or "SkipIt" does the same as the button.
class RefillPanelBehaviour final : public Component {
public:
    Ref<Button> buyBtnAd;
    Ref<Button> buyBtnSkipIt;

    void Show(TucShopBehaviour& shop);
    void Initialise(TucShopBehaviour& shop);
    void WatchAdToRefill();
    void UseSkipIt();

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool CanRefill() const;
    void Refill(std::string_view eventName);

    Ref<TucShopBehaviour> tucShop;
    Tween scaling;
};

}  // namespace wardsim
