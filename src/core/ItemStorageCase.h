#pragma once

#include "core/Item.h"

namespace wardsim {

// One item in a carrier's stack.
struct ItemStorageCase {
    ItemStorageCase(Ref<Object> itemObject, Item::Type itemType, Item* item, Ref<Object> storageObject)
        : itemObject(itemObject), itemType(itemType), item(item), storageObject(storageObject) {}

    void SetIndex(int value) { index = value; }
    void MarkAsPicked() { isPicked = true; }
    void Reset() const;  // detaches the holder and the item, and gives both back to their pools

    int index = 0;
    Ref<Object> itemObject;
    Item::Type itemType;
    Item* item;
    bool isPicked = false;      // a nurse has taken it
    Ref<Object> storageObject;  // the holder that the item sits on
};

}  // namespace wardsim
