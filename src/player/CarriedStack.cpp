/*
 * Keeps one record per carried item, bottom first, each pairing a pooled model with a pooled
 * holder on the container. `Pick` adds the record and restacks before the model arrives, so counts
 * and heights already include an item in flight, and `Settle` later fixes the model to its holder.
 * Every removal goes through `Release`.
 */
#include "player/CarriedStack.h"

#include "core/ItemController.h"
#include "platform/base/PerRun.h"
#include "platform/base/Random.h"
#include "platform/time/TweenService.h"

namespace wardsim {
namespace {

constexpr float kFlightTime = 0.5f;
constexpr float kLowerHandsTime = 0.3f;
constexpr float kGownScale = 0.15f;
constexpr Vec3 kGownPosition{0, 0, -0.003f};

struct Holders {
    Pool pool{{.name = "StorageHolder", .source = {"Storage Holder", [](Object&) {}}, .initialSize = 3}};
};
PerRun<Holders> holders;  // shared by all carriers

void Release(const ItemStorageCase& carried) {
    if (carried.itemObject) carried.itemObject->BeginNewLife();  // ends its flight
    carried.Reset();
}

}  // namespace

ItemStorageCase* CarriedStack::Pick(Item::Type type, Vec3 from, Arrival arrival) {
    Item* item = ItemController::GetItem(type);
    // Comes before the hands are raised or a pool is touched, so a refused pick changes nothing.
    if (!item) return nullptr;
    hands.Enable(0);

    Object& holder = holders->pool.Take();
    holder.SetParentKeepingLocal(container);
    holder.ResetLocal();
    Object& model = item->pool.Take();
    items.emplace_back(model, type, item, holder);
    Regroup();

    if (arrival == Arrival::AtOnce) {
        Settle(model);
    } else {
        model.SetParent(nullptr);
        model.SetPosition(from);
        const auto up = static_cast<float>(Random::Cosmetic().Between(3, 4));
        TweenService::Rotate(model, holder.Rotation(), kFlightTime);
        TweenService::BezierFollow(model, holder, up, 0, kFlightTime)
            .SetEase(Ease::SineIn)
            .OnComplete([this, &model, owner = container] {
                // The callback holds its own reference to the container and does nothing once that
                // is gone.
                if (owner) Settle(model);
            });
    }
    return &items.back();
}

void CarriedStack::Settle(const Object& itemObject) {
    // Looked up by model, since the records may have shifted while it flew. One no longer carried
    // is left alone.
    const auto carried = std::ranges::find(items, &itemObject, [](const auto& each) { return each.itemObject.Get(); });
    if (carried == items.end()) return;

    Object& model = *carried->itemObject;
    model.SetParentKeepingLocal(carried->storageObject);
    model.ResetLocal();
    if (!model.Children().empty()) {
        model.Child(0).SetLocalPosition({});
        model.Child(0).SetLocalRotation(kNoRotation);
    }
    if (carried->itemType == Item::Type::PickClothes) {
        // Must follow `ResetLocal`, which would undo the gown's own offset and scale.
        model.SetLocalPosition(kGownPosition);
        model.SetLocalScale(kGownScale);
    }
    carried->MarkAsPicked();
}

bool CarriedStack::Remove(Item::Type type) {
    const auto top = std::ranges::find(items.rbegin(), items.rend(), type, &ItemStorageCase::itemType);
    if (top == items.rend()) return false;
    Release(*top);
    // `base()` of a reverse iterator points one past its element, so stepping on once first gives
    // the element itself.
    items.erase(std::next(top).base());
    Regroup();
    if (items.empty()) hands.Disable(kLowerHandsTime);
    return true;
}

void CarriedStack::RemoveAll(bool disableHands) {
    for (; !items.empty(); items.pop_back()) Release(items.back());
    height = 0;
    if (disableHands) hands.Disable(kLowerHandsTime);
}

void CarriedStack::Regroup() {
    // Models 0.2, 0.3 and 0.1 high put their holders at 0, 0.2 and 0.5, and leave `height` at 0.6,
    // where the next one goes.
    height = 0;
    for (int index = 0; ItemStorageCase & carried : items) {
        carried.SetIndex(index++);
        carried.storageObject->SetLocalPosition({0, height, 0});
        height += carried.item->modelHeight;
    }
}

bool CarriedStack::Has(Item::Type type) const {
    return std::ranges::count(items, type, &ItemStorageCase::itemType) > 0;
}

}  // namespace wardsim
