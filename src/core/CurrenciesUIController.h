// The main page's list of counters. One that is not displayed always comes with a change of its balance, and goes ten
// seconds after the last.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/Currency.h"
#include "platform/scene/Component.h"

namespace wardsim {

class CurrencyUI;

class CurrenciesUIController : public Component {
public:
    std::vector<Template> panelObject;  // each with a CurrencyUI; one for each currency, in the database's order
    Ref<Object> parentTransform;

    void Initialise(std::span<Currency> currencies);
    void RedrawCurrency(Currency::Type type, int amount);
    void ActivateCurrency(Currency::Type type, bool doNotHide);
    void DisableCurrency(Currency::Type type);

    CurrencyUI* FindPanel(Currency::Type type) const;

private:
    CurrencyUI& AddPanel(const Currency& currency);
    void HideLater(CurrencyUI& panel, Currency::Type type);

    std::array<Pool, Currency::kTypeNames.size()> panelPools;  // by type, since a panel's template holds its icon
    std::array<Ref<CurrencyUI>, Currency::kTypeNames.size()> activePanelsUI;
};

}  // namespace wardsim
