// The lobby's shop. `onceOpened` means that it has been bought; `isOpened` that it is selling, which it does from the
// keeper's restock until the shelf is empty.
#pragma once

#include <vector>

#include "world/IInteractableZone.h"
#include "world/Station.h"

namespace wardsim {

class DoorBehaviour;
class InteractableZoneBehaviour;
class NurseBehaviour;
class VisitorBehaviour;
class WaitingIndicatorBehaviour;

// Its object, hidden until it is bought, holds a trigger round the buyers' slots.
class TucShopBehaviour final : public Station, public IInteractableZone {
public:
    int starsGrantedAmount = 0;
    int itemPrice = 0;
    std::vector<Ref<Object>> shopItemsSet;  // an active one is in stock; each flies in from its parent's origin
    std::vector<Ref<Object>> shopItemsPos;  // their places on the shelf
    std::vector<Ref<Object>> visitorPos;
    Ref<Object> staffPosition;
    Ref<Object> startPosition;                                 // where a new keeper walks in from
    Ref<InteractableZoneBehaviour> interactableZoneBehaviour;  // its object is the "closed" marker
    Ref<WaitingIndicatorBehaviour> waitingIndicatorStaff;      // may be absent, like the next two
    Ref<DoorBehaviour> doorBehaviour;
    Ref<Object> lockSign;

    Ref<NurseBehaviour> staff;
    bool staffPresent = false;
    bool onceOpened = false;
    bool shopCalled = false;  // the guidance has shown its pad

    void Initialise();
    void CreatePurchaseZone(bool animation);
    void SetUnlockState(bool state);
    void ActivateWithAnimation();
    void OnPurchaseCompleted() override;

    // The keeper's.
    void SetUpShop(size_t firstItem, bool offItems);  // restocks, then opens; ignored while a restock runs
    void SetOpenState(bool state);
    bool CheckShopEmpty();  // an empty shop also forgets its buyers
    void HoldDoorOpen(bool hold) const;

    // The buyers'.
    bool HasRoomForBuyer() const;
    Vec3 TakeBuyerSlot();
    void OnBuyerLeft(const VisitorBehaviour& buyer);
    const std::vector<Ref<VisitorBehaviour>>& ShopCustomerList() const { return shopQueue; }

    Object* GetShopItems() const;  // a random one in stock
    void SetItemsBack() const;
    void SetSoldItems(int count) { soldItems = count; }

    void Load(const TableSaveData& save) override;
    TableSaveData Save() const override;

    Object& GetAreaPosition() override { return GetObject(); }
    void OnZoneEnter(PlayerBehavior& /*player*/) override {}
    void OnZoneExit(PlayerBehavior& /*player*/) override {}

private:
    void OnTriggerEnter(Collider& other) override;

    void OpenStaff();
    Sequence Restock(size_t firstItem, bool offItems);
    Sequence Serve(Ref<VisitorBehaviour> buyer);

    std::vector<Ref<VisitorBehaviour>> shopQueue;
    size_t nextPosNo = 0;
    int soldItems = 0;  // as loaded
    SequenceHandle restock;
};

}  // namespace wardsim
