// What a purchase pad pays into. Most things that can be bought derive from PurchaseObject instead.
#pragma once

#include <string>

#include "core/Currency.h"
#include "platform/base/Name.h"

namespace wardsim {

class Object;
class PlayerBehavior;

// How a pad tells the player what it buys. What is left empty shows as the pad's template has it.
struct PadCaption {
    Name icon;
    std::string label;
};

class IPurchaseObject {
public:
    virtual ~IPurchaseObject() = default;

    virtual bool IsOpened() const = 0;
    virtual Currency::Type PriceCurrencyType() const = 0;
    virtual int PriceAmount() const = 0;
    virtual int PlacedCurrencyAmount() const = 0;
    virtual Object& Transform() const = 0;
    virtual void PlaceCurrency(int amount) = 0;
    virtual void OnPurchaseCompleted() = 0;  // may come again for an object that is already open
    virtual void OnPlayerEntered(PlayerBehavior& /*player*/) {}
    virtual void OnPlayerExited(PlayerBehavior& /*player*/) {}
    virtual PadCaption Caption() const { return {}; }

    int RemainingAmount() const { return std::max(PriceAmount() - PlacedCurrencyAmount(), 0); }
};

}  // namespace wardsim
