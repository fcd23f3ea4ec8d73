/*
 * Keeps the balances and reports their changes. Initialise has to run first: it registers the
 * instance and gives each currency its save object. Add and Subtract go through Change, which
 * works out the new balance and the difference; Set skips that step. Both paths end in Store,
 * which writes the balance before the counter and the listeners hear of it.
 */
#include "core/CurrenciesController.h"

#include <stdexcept>

#include "core/CurrenciesUIController.h"
#include "core/SaveController.h"
#include "platform/base/Log.h"

namespace wardsim {
namespace {
PerRun<Event<Currency::Type, int, int>> onAmountChanged;
}

void CurrenciesController::Initialise(CurrenciesUIController* counters) {
    // Must precede the loop, where GetCurrency reads the database through Instance().
    BecomeInstance();
    currenciesUIController = counters;
    for (Currency& currency : currenciesDatabase) {
        const std::string_view name = Currency::TypeName(currency.currencyType);
        if (currency.model) currency.pool = Pool({.name = name, .source = currency.model, .initialSize = 1});
        // GetCurrency returns the first entry of a type, so another address means that this entry
        // is a duplicate. It is only logged, and lookups keep finding the first.
        if (&GetCurrency(currency.currencyType) != &currency) {
            Log::Error("[Currency Syste]: Currency with type {} added to database twice!", name);
        }
        currency.save = SaveController::GetSaveObject<Currency::Save>(Currency::SaveKey(currency.currencyType));
    }
    // After the loop, because the counters read balances through the save pointers set there.
    if (counters) counters->Initialise(currenciesDatabase);
}

Currency& CurrenciesController::GetCurrency(Currency::Type type) {
    for (Currency& currency : Currencies()) {
        if (currency.currencyType == type) return currency;
    }
    throw std::logic_error(fmt::format("the currency {} is not in the database", Currency::TypeName(type)));
}

void CurrenciesController::Set(Currency::Type type, int amount, bool redrawUI) { Store(type, amount, 0, redrawUI); }

void CurrenciesController::Add(Currency::Type type, int amount, bool redrawUI) { Change(type, amount, redrawUI); }

void CurrenciesController::Subtract(Currency::Type type, int amount, bool redrawUI) {
    // Widened before the minus sign, since the negative of the lowest int does not fit in an int.
    Change(type, -int64_t{amount}, redrawUI);
}

void CurrenciesController::Change(Currency::Type type, int64_t difference, bool redrawUI) {
    const int64_t before = Get(type);
    // The sum is made in 64 bits and then clamped: 2147483600 + 100 stores 2147483647, and the
    // difference reported is 47, not 100.
    const int after = CurrenciesHelper::Saturate(before + difference);
    Store(type, after, CurrenciesHelper::Saturate(after - before), redrawUI);
}

void CurrenciesController::Store(Currency::Type type, int amount, int difference, bool redrawUI) {
    GetCurrency(type).save->amount = amount;
    SaveController::MarkAsSaveIsRequired();
    // Without redrawUI only the counter is left alone; the save is still marked and the event
    // still raised.
    if (CurrenciesUIController* counters = Instance().currenciesUIController; counters && redrawUI) {
        counters->RedrawCurrency(type, amount);
    }
    (*onAmountChanged)(type, amount, difference);
}

Event<Currency::Type, int, int>& CurrenciesController::OnCurrencyAmountChanged() { return *onAmountChanged; }

}  // namespace wardsim
