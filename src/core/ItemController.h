#pragma once

#include <span>
#include <vector>

#include "core/Item.h"
#include "platform/scene/Singleton.h"

namespace wardsim {

class ItemIndicatorBehaviour;

class ItemController : public Singleton<ItemController> {
public:
    std::vector<Item> itemsDatabase;
    Template indicatorObject;

    void Initialise();

    static Item* GetItem(Item::Type type);  // null, with an error, for a type that has no item
    static std::span<Item> GetItems() { return Instance().itemsDatabase; }
    static ItemIndicatorBehaviour& SpawnIndicator(Vec3 position, Item::Type type, int quantity);

private:
    Pool indicatorPool;
};

}  // namespace wardsim
