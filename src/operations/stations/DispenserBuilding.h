// One end of the gown run. As PickClothes it is the machine, which makes folded gowns for the player or the washer to
// pick up; as HangedRobe it is the hanger, where they drop them and patients take one each.
#pragma once

#include <vector>

#include "core/Item.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Lifetime.h"
#include "world/IInteractableZone.h"

namespace wardsim {

class Animator;
class CarriedStack;
class InteractableZoneBehaviour;
class NurseBehaviour;
class VisitorBehaviour;
class WaitingIndicatorBehaviour;

// A trigger on its object, if it has one, makes the patients of a long gown queue show their impatience.
class DispenserBuilding final : public Component, public IInteractableZone {
public:
    Item::Type itemType = Item::Type::PickClothes;
    Ref<Object> itemSpawnPosition;  // the machine stacks along its y, the hanger along its z
    float itemHeight = 0;
    Ref<InteractableZoneBehaviour> interactableZoneBehaviour;
    bool isUnlocked = false;

    // The machine's come from its upgrade stage.
    int maxItems = 0;
    float itemSpawnDelay = 1;

    // The machine needs both bars; all else may be absent.
    Ref<WaitingIndicatorBehaviour> waitingIndicatorBehaviour;
    Ref<WaitingIndicatorBehaviour> waitingIndicatorBehaviourStaff;
    Ref<Animator> machine;  // with the bool "Stop", and an AudioSource beside it
    Ref<Object> hangerIndicator;
    Ref<Object> graphicsObject;
    Ref<Object> lockSign;

    static Event<>& OnItemDropped();  // the hanger's contents may have changed

    void Initialise();
    void SetUnlockState(bool state);
    void ShowHint(bool shown) const;  // the hanger's sign that it is empty
    void InitUpgrades();
    void Upgrade() { InitUpgrades(); }

    int ItemCount() const { return static_cast<int>(itemsAvailable.size()); }
    bool IsFull() const { return ItemCount() >= maxItems; }  // robes in flight can overfill the hanger
    bool ItemExists() const { return !itemsAvailable.empty(); }
    bool CheckAllNull() const { return !ItemExists(); }
    Object* GetRandomItem() const;  // the first from the bottom
    void RemoveItem(const Object& item);

    void EnableDispenserForStaff(NurseBehaviour& staff);
    void EnableDropClothesForStaff(NurseBehaviour& staff);

    Object& GetAreaPosition() override;
    void OnZoneEnter(PlayerBehavior& player) override;
    void OnZoneExit(PlayerBehavior& player) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsMachine() const { return itemType == Item::Type::PickClothes; }
    void ShowLock() const;

    void StartProduction();
    Sequence Produce();
    void SpawnCloth();
    void SetRunning(bool running) const;
    void EnableDispenser();
    void HandToPlayer();
    Object& TakeTopItem();

    template <class Carrier>
    Sequence DropClothes(Ref<Carrier> carrier);
    bool SpawnClothOnHanger(const CarriedStack& carried);
    void RegroupClothes() const;
    void CheckItemCount() const;
    Sequence WatchPatience(Ref<VisitorBehaviour> patient, Lifetime visit);

    std::vector<Ref<Object>> itemsAvailable;  // bottom first; an item leaves the list before it is destroyed
    Ref<PlayerBehavior> playerOnPad;
    Tween nextPick;
    bool isStaffPicking = false;
    SequenceHandle staffDrop;
    SequenceHandle playerDrop;
};

}  // namespace wardsim
