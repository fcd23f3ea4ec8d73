/*
 * Runs a shop from its purchase through cycles of restocking and selling. The purchase shows the
 * shop and spawns a keeper; SetUpShop then flies the items in one at a time and opens it. A buyer
 * takes a slot, enters the trigger, joins shopQueue and is handled by its own Serve sequence,
 * which sells one random item. An item's active flag is the stock record, so selling, counting and
 * saving all read it. Load has to run before Initialise, which picks its path from the loaded
 * flags.
 */
#include "operations/stations/TucShopBehaviour.h"

#include "core/GameEvents.h"
#include "core/SaveController.h"
#include "core/WaitingIndicatorBehaviour.h"
#include "operations/patients/VisitorBehaviour.h"
#include "operations/staff/NurseBehaviour.h"
#include "platform/base/Random.h"
#include "platform/scene/RefList.h"
#include "platform/time/TweenService.h"
#include "services/Analytics.h"
#include "world/DoorBehaviour.h"
#include "world/Fanfare.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/LevelController.h"
#include "world/PurchaseAreaBehaviour.h"

namespace wardsim {
namespace {

constexpr Color kPadColor{0, 1, 1, 1};
constexpr size_t kMaxBuyers = 3;
constexpr float kItemFlightDuration = 0.3f;

bool IsInStock(const Ref<Object>& item) { return item->IsActiveSelf(); }

}  // namespace

void TucShopBehaviour::Initialise() {
    interactableZoneBehaviour->Initialise(this);
    if (waitingIndicatorStaff) waitingIndicatorStaff->SetActive(false);
    // A record that shows the shop open or staffed also counts as bought, even if its onceOpened
    // is false.
    onceOpened = onceOpened || isOpened || staffPresent;
    SetActive(onceOpened);
    // With a keeper already there, a repeated call stops here and spawns no second one.
    if (!onceOpened || staff) return;

    // A shop that was bought but never stocked gets a new keeper, who walks in.
    isOpened = isOpened && staffPresent;
    isUnlocked = true;
    graphicsObject->SetActive(true);
    graphicsObject->SetLocalScale(1);
    SetActiveIfPresent(lockSign, false);
    interactableZoneBehaviour->SetActive(!isOpened);
    InitialiseMoneyStack(/*restoreSavedAmount=*/true);
    OpenStaff();

    if (isOpened) {
        staff->SetBoxesState(false);
    } else if (staffPresent) {
        // The qualifier is needed: inside the class, plain SetActive finds the member, which hides
        // the namespace function for lists.
        wardsim::SetActive(shopItemsSet, false);
        // Passing true keeps the loaded soldItems, so the refilled shelf loses that many items
        // again.
        SetUpShop(0, /*offItems=*/true);
    }
}

void TucShopBehaviour::OpenStaff() {
    // A keeper who was present before starts at the counter; a new one starts at startPosition
    // with hasReachedShop false, the shelf bare and the marker hidden.
    const Object& place = staffPresent ? *staffPosition : *startPosition;
    if (!staffPresent) {
        wardsim::SetActive(shopItemsSet, false);
        interactableZoneBehaviour->SetActive(false);
    }
    staff = LevelController::SpawnShopKeeper(place.Position(), EulerAngles(place.Rotation()));
    staff->hasReachedShop = staffPresent;
    staff->Initialise(*this, Item::Type::ShopKeeper);
}

void TucShopBehaviour::CreatePurchaseZone(bool animation) {
    OfferPad(PadKind::Table, kPadColor, animation).UsePharmacyLayout();
}

void TucShopBehaviour::SetUnlockState(bool state) {
    state ? Unlock() : Lock();
    SetActiveIfPresent(lockSign, !state);
}

void TucShopBehaviour::OnPurchaseCompleted() {
    ReleasePad(/*animation=*/true);
    // A shop bought earlier only gives its pad back, without a second keeper or another analytics
    // event.
    if (onceOpened) return;
    ActivateWithAnimation();
    Happened().purchaseCompleted(*this);
    Fanfare::Sound();
    onceOpened = true;
    Fanfare::RebuildMesh();
    Analytics::SendToBoth("RefillShop_Opened");
    OpenStaff();
    SaveController::MarkAsSaveIsRequired();
}

void TucShopBehaviour::ActivateWithAnimation() {
    if (isOpened) return;
    SetUnlockState(true);
    SetActive(true);
    InitialiseMoneyStack(/*restoreSavedAmount=*/true);
    Fanfare::Confetti(Position());
    Fanfare::PopIn(*graphicsObject);
}

void TucShopBehaviour::SetUpShop(size_t firstItem, bool offItems) {
    if (!restock.IsRunning()) restock = Start(Restock(firstItem, offItems));
}

// Fills the shelf from firstItem on, 0.3 s per item, so five items from index 0 take 1.5 s;
// earlier items are left as they are. Without offItems the old sold count is dropped.
Sequence TucShopBehaviour::Restock(size_t firstItem, bool offItems) {
    if (!offItems) soldItems = 0;
    for (size_t i = firstItem; i < shopItemsSet.size(); i++) {
        Object& item = *shopItemsSet[i];
        const Object& place = *shopItemsPos[i];
        item.SetLocalPosition({});
        item.SetLocalRotation(kNoRotation);
        item.SetActive(true);
        TweenService::BezierMove(item, place.Position(), 5, 0, kItemFlightDuration);
        co_await Seconds(kItemFlightDuration);
        // Sets the exact place on the shelf and its rotation, which was cleared for the flight.
        item.SetPose(place.Position(), place.Rotation());
    }
    if (!isOpened) SetOpenState(true);
    staff->SetBoxesState(false);
    // Takes random items off: with five on the shelf and soldItems at 2, three remain. The count
    // ends at 0, so Save relies on the shelf alone from then on.
    for (; soldItems > 0; soldItems--) SetActiveIfPresent(GetShopItems(), false);
}

void TucShopBehaviour::SetOpenState(bool state) {
    isOpened = state;
    staffPresent = true;
    interactableZoneBehaviour->SetActive(!state);
    SaveController::MarkAsSaveIsRequired();
}

bool TucShopBehaviour::CheckShopEmpty() {
    // During a restock the shelf can be bare for a moment, which must not count as sold out.
    if (restock.IsRunning() || std::ranges::any_of(shopItemsSet, IsInStock)) return false;
    // A Serve still waiting no longer finds its buyer in the queue and ends without a sale.
    shopQueue.clear();
    nextPosNo = 0;
    return true;
}

void TucShopBehaviour::HoldDoorOpen(bool hold) const {
    if (doorBehaviour) doorBehaviour->keepItOpen = hold;
}

bool TucShopBehaviour::HasRoomForBuyer() const { return isOpened && shopQueue.size() < kMaxBuyers; }

Vec3 TucShopBehaviour::TakeBuyerSlot() {
    const Vec3 slot = visitorPos[nextPosNo]->Position();
    // Later buyers share the last slot: with three slots the indices run 0, 1, 2, 2. visitorPos
    // must not be empty, or size() - 1 would wrap round.
    nextPosNo = std::min(nextPosNo + 1, visitorPos.size() - 1);
    return slot;
}

void TucShopBehaviour::OnBuyerLeft(const VisitorBehaviour& buyer) { std::erase(shopQueue, &buyer); }

void TucShopBehaviour::OnTriggerEnter(Collider& other) {
    VisitorBehaviour* buyer = VisitorBehaviour::Of(other);
    // The exchange clears the flag as it reads it, so a buyer who enters the trigger again is not
    // queued twice.
    if (!buyer || !std::exchange(buyer->isGoingToBuy, false)) return;
    if (!isOpened) return buyer->Leave();
    shopQueue.emplace_back(buyer);
    Start(Serve(buyer));
}

Sequence TucShopBehaviour::Serve(Ref<VisitorBehaviour> buyer) {
    staff->StepTo(staffPosition->Position(), staffPosition->Rotation(), 0.4f);
    co_await Seconds(LevelController::SellerDuration());
    if (!Contains(shopQueue, *buyer)) co_return;  // the shop has closed
    // With nothing left in stock, the buyer leaves without paying.
    if (Object* item = GetShopItems()) {
        OnMoneyAdded(itemPrice, /*byStaff=*/true);
        item->SetActive(false);
    }
    if (nextPosNo > 0) nextPosNo--;
    // The buyer's queue entry is not removed here but in OnBuyerLeft.
    buyer->Leave();
}

Object* TucShopBehaviour::GetShopItems() const {
    const Ref<Object>* item = Random::Rules().PickWhere(shopItemsSet, IsInStock);
    return item ? item->Get() : nullptr;
}

void TucShopBehaviour::SetItemsBack() const {
    for (size_t i = 0; i < shopItemsSet.size(); i++) {
        shopItemsSet[i]->SetPose(shopItemsPos[i]->Position(), shopItemsPos[i]->Rotation());
    }
}

void TucShopBehaviour::Load(const TableSaveData& save) {
    Station::Load(save);
    staffPresent = save.hasStaff;
    onceOpened = save.onceOpened;
    // The clamp keeps the count within the shelf, even if the record was made with more items.
    soldItems = std::clamp(save.soldItems, 0, static_cast<int>(shopItemsSet.size()));
}

TableSaveData TucShopBehaviour::Save() const {
    TableSaveData save = Station::Save();
    save.hasStaff = staffPresent;
    save.onceOpened = onceOpened;
    // Counts what is missing from the shelf: five places with three active items give 2.
    save.soldItems = static_cast<int>(shopItemsSet.size() - std::ranges::count_if(shopItemsSet, IsInStock));
    // A start fills the shelf before it takes the sold items off again. Quitting in between must not keep them.
    if (restock.IsRunning() && soldItems > 0) save.soldItems = soldItems;
    return save;
}

}  // namespace wardsim
