#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/base/EnumNames.h"
#include "platform/scene/Pool.h"

namespace wardsim {

class Data;

// An entry of the items database.
struct Item {
    // What is carried, the service of a station and the role of a member of staff.
    enum class Type {
        // clang-format off
        HangedRobe, Shock, MRI, Vacc, EyeTest, Dental, Xray, Money, PickClothes, Registration, Changedclothes, None,
        ShopKeeper, Asthma, Plastic, BloodBank, EyeHealing, Orthopedic, HairTransplant,
        // clang-format on
    };
    static constexpr auto kTypeNames = std::to_array<std::string_view>({
        // clang-format off
        "HangedRobe", "Shock", "MRI", "Vacc", "EyeTest", "Dental", "Xray", "Money", "PickClothes", "Registration",
        "Changedclothes", "None", "ShopKeeper", "Asthma", "Plastic", "BloodBank", "EyeHealing", "Orthopedic",
        "HairTransplant",
        // clang-format on
    });

    static std::string_view TypeName(Type type) { return kTypeNames.at(static_cast<size_t>(type)); }
    static Type ReadType(const Data& name);

    Type itemType = Type::None;
    Name icon;
    Template model;
    float modelHeight = 0;  // the step from one to the next in a stack
    int rewardAmount = 0;
    Pool pool;
};
static_assert(NamesMatch<Item::Type>(Item::kTypeNames));

// An amount of one item.
struct ItemCase {
    ItemCase(const Item& item, int amount) : itemType(item.itemType), amount(amount), item(&item) {}
    std::string AmountFormatted() const;

    Item::Type itemType;
    int amount;
    const Item* item;
};

}  // namespace wardsim
