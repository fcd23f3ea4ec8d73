/*
 * Looks items up by type with a linear search over the database, and takes order bubbles from a
 * pool. Initialise must come first, since the lookups go through the instance and SpawnIndicator
 * needs the bubble pool that it fills.
 */
#include "core/ItemController.h"

#include "core/ItemIndicatorBehaviour.h"
#include "platform/base/Log.h"
#include "platform/time/TweenService.h"

namespace wardsim {

void ItemController::Initialise() {
    BecomeInstance();
    for (Item& item : itemsDatabase) {
        if (item.model) item.pool = Pool({.source = item.model});
        // GetItem returns the first entry of a type, so a later duplicate gets another address
        // back and is reported. It stays in the list, but lookups by type never reach it.
        if (GetItem(item.itemType) != &item) {
            Log::Error("[Item System]: Item {} already exists in database!", Item::TypeName(item.itemType));
        }
    }
    if (indicatorObject) indicatorPool = Pool({.source = indicatorObject});
}

Item* ItemController::GetItem(Item::Type type) {
    for (Item& item : GetItems()) {
        if (item.itemType == type) return &item;
    }
    Log::Error("[Item System]: Item {} can't be found in the database!", Item::TypeName(type));
    return nullptr;
}

ItemIndicatorBehaviour& ItemController::SpawnIndicator(Vec3 position, Item::Type type, int quantity) {
    Object& bubble = Instance().indicatorPool.TakeInactive();
    bubble.SetPosition(position);
    bubble.SetLocalScale(0);
    bubble.SetActive(true);
    TweenService::Scale(bubble, 1, 0.3f).SetEase(Ease::CubicOut);

    auto& indicator = bubble.Get<ItemIndicatorBehaviour>();
    if (const Item* item = GetItem(type)) indicator.Initialise(*item, quantity);
    return indicator;
}

}  // namespace wardsim
