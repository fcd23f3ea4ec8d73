#pragma once

#include <string>

#include "interface/hr/PurchaseRow.h"

namespace wardsim {

class BaseUpgrade;
class UISecretaryWindow;

// A row of the Upgrades tab: it sells the next stage of one upgrade.
class UpgradeUIPanel final : public PurchaseRow {
public:
    Ref<Text> levelText;
    Ref<Image> levelFill;
    Ref<Object> maxObject;
    Ref<Object> tapHint;

    void Initialise(UISecretaryWindow& owner, BaseUpgrade& sold);
    void Redraw();
    const BaseUpgrade& Upgrade() const { return *upgrade; }

    void PurchaseButton();
    void PurchaseSkipItButton();
    void PurchaseAdButton();

private:
    std::string EventName(std::string_view payment) const;  // empty for an upgrade that is not reported

    Ref<UISecretaryWindow> window;
    BaseUpgrade* upgrade = nullptr;
};

}  // namespace wardsim
