/*
 * Makes save keys and display text; a key holds the type's number, "currency:1" for SkipIt, so
 * reordering the types would mix up saved balances.
 */
#include "core/Currency.h"

#include "core/CurrenciesHelper.h"

namespace wardsim {

std::string Currency::SaveKey(Type type) { return "currency:" + std::to_string(static_cast<int>(type)); }

std::string Currency::AmountFormatted() const { return CurrenciesHelper::Format(Amount()); }

}  // namespace wardsim
