// The items that the player or a member of staff carries, one above the other. Capacity is the carrier's business.
#pragma once

#include <vector>

#include "core/ItemStorageCase.h"
#include "platform/base/Math.h"
#include "player/HandsLayer.h"

namespace wardsim {

class CarriedStack {
public:
    enum class Arrival { AtOnce, Flight };  // a flight takes half a second, but the item counts from its start

    Ref<Object> container;  // the bone that holds the stack
    HandsLayer hands;       // bind it before the first pick

    // Null for a type with no data. The record is good until the stack next changes.
    ItemStorageCase* Pick(Item::Type type, Vec3 from, Arrival arrival);
    bool Remove(Item::Type type);  // the top-most of that type; the last one lowers the hands
    void RemoveAll(bool disableHands);
    void Regroup();

    bool Has(Item::Type type) const;
    bool IsEmpty() const { return items.empty(); }
    int Count() const { return static_cast<int>(items.size()); }
    float Height() const { return height; }
    const std::vector<ItemStorageCase>& Items() const { return items; }  // bottom first

private:
    void Settle(const Object& itemObject);

    std::vector<ItemStorageCase> items;
    float height = 0;
};

}  // namespace wardsim
