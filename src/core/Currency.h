/*
 * Joins a currency's settings and pool to its balance, which lives in a separate Save object.
 * CurrenciesController sets that pointer while initialising, and Amount must not be called before.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/ISaveObject.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/Pool.h"

namespace wardsim {

// An entry of the currencies database.
struct Currency {
    // The values index kTypeNames and the panel arrays and are part of the save keys, so they
    // start at 0 without gaps, and a new type belongs at the end.
    enum class Type { Money, SkipIt };
    static constexpr std::array<std::string_view, 2> kTypeNames{"Money", "SkipIt"};

    struct Save : ISaveObject {
        int amount = 0;
        void Fields(JsonFields& field) override { field("amount", amount); }
    };

    static std::string_view TypeName(Type type) { return kTypeNames.at(static_cast<size_t>(type)); }
    static std::string SaveKey(Type type);

    int Amount() const { return save->amount; }
    std::string AmountFormatted() const;

    Type currencyType = Type::Money;
    Name icon;
    Template model;
    bool displayAlways = false;  // its counter never hides
    Pool pool;
    Save* save = nullptr;
};
static_assert(NamesMatch<Currency::Type>(Currency::kTypeNames));

}  // namespace wardsim
