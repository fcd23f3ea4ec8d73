// The balances. Every change marks the save as required, redraws the counter and raises the event. Nothing stops a
// balance at zero: test HasAmount first.
#pragma once

#include <span>
#include <vector>

#include "core/CurrenciesHelper.h"
#include "core/Currency.h"
#include "platform/scene/Event.h"
#include "platform/scene/Singleton.h"

namespace wardsim {

class CurrenciesUIController;

class CurrenciesController : public Singleton<CurrenciesController> {
public:
    std::vector<Currency> currenciesDatabase;

    // The counters are the main page's.
    void Initialise(CurrenciesUIController* counters = nullptr);

    static int Get(Currency::Type type) { return GetCurrency(type).Amount(); }
    static bool HasAmount(Currency::Type type, int amount) { return Get(type) >= amount; }
    static void Set(Currency::Type type, int amount, bool redrawUI = true);
    static void Add(Currency::Type type, int amount, bool redrawUI = true);
    static void Subtract(Currency::Type type, int amount, bool redrawUI = true);

    static Currency& GetCurrency(Currency::Type type);
    static std::span<Currency> Currencies() { return Instance().currenciesDatabase; }

    // The type, the new balance and the difference, which is 0 for Set.
    static Event<Currency::Type, int, int>& OnCurrencyAmountChanged();

private:
    static void Change(Currency::Type type, int64_t difference, bool redrawUI);
    static void Store(Currency::Type type, int amount, int difference, bool redrawUI);

    Ref<CurrenciesUIController> currenciesUIController;
};

}  // namespace wardsim
