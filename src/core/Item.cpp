/*
 * Turns the name of an item type into its enum value by its position in kTypeNames, so "MRI" at
 * index 2 gives Type::MRI.
 */
#include "core/Item.h"

#include "core/CurrenciesHelper.h"
#include "platform/base/Data.h"

namespace wardsim {

Item::Type Item::ReadType(const Data& name) {
    const auto found = std::ranges::find(kTypeNames, name.AsText());
    name.Expect(found != kTypeNames.end(), "the name of an item type, such as \"MRI\"");
    return static_cast<Type>(found - kTypeNames.begin());
}

std::string ItemCase::AmountFormatted() const { return CurrenciesHelper::Format(amount); }

}  // namespace wardsim
