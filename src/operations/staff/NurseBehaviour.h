// A member of staff. Its role decides what it does: Registration is the receptionist, PickClothes the cloth washer,
// ShopKeeper the keeper, and a treatment makes it a nurse of that zone. It stays for the rest of the run.
#pragma once

#include <memory>
#include <vector>

#include "core/Item.h"
#include "operations/staff/NurseStateMachineController.h"
#include "platform/scene/Component.h"
#include "player/CarriedStack.h"

namespace wardsim {

class Animator;
class NavMeshAgent;
class ParticleSystem;
class ServiceProvider;
class StaffUniform;
class TucShopBehaviour;
class Zone;

// Its object also holds a NavMeshAgent and a character Collider.
class NurseBehaviour final : public Component {
public:
    static inline const Name kIdle = "Idle";
    static inline const Name kRun = "Run";
    static inline const Name kShopKeeper = "ShopKeeper";
    static inline const Name kMovementMultiplier = "Movement Multiplier";
    static inline const Name kServiceSpeed = "ServiceSpeed";

    Ref<Animator> visitorAnimator;
    Ref<Object> carryingContainer;
    std::vector<Ref<Object>> boxesInHand;
    Ref<ParticleSystem> speedUpParticle;  // may be absent

    // Its clothes are uniforms, by name. The three for ever faster nurses may be absent.
    Ref<StaffUniform> uniform;
    Name receptionistTexture;
    Name clothWasherTexture;
    Name pharmacistTexture;
    Name zoneStaffTexture;
    Name zoneStaffTextureV1;
    Name zoneStaffTextureV2;
    Name zoneStaffTextureV3;

    Ref<ServiceProvider> targetServiceChair;  // where a nurse is heading, or working
    bool hasReachedShop = false;              // the keeper need not walk in

    void Initialise(Zone& lobby, Zone& employer, Item::Type newRole);
    void Initialise(TucShopBehaviour& shop, Item::Type newRole);

    Item::Type Role() const { return role; }
    Zone& GetZone() const { return *zone; }
    Zone& InitialZone() const { return *initialZone; }
    TucShopBehaviour& TucShop() const { return *tucShop; }
    NavMeshAgent& Agent() const { return *navMeshAgent; }

    NurseState CurrentState() const { return stateMachine ? stateMachine->CurrentState() : NurseState::Disabled; }
    void SetState(NurseState state) const { stateMachine->SetState(state); }
    void SetWaitingState() const { SetState(NurseState::ReturnToWaiting); }

    void WalkTo(Vec3 position);
    void SetTargetPosition(Vec3 position);  // the same, and it will run no lap when it is sped up
    void SetRunning(bool running) const;
    void SetServicing(bool servicing) const;                     // its treatment animation
    Tween StepTo(Vec3 position, Quat rotation, float duration);  // the last bit of the way to a post

    void SetSpeed();
    void RecalculateMoveSpeed() const;
    void SpeedUp();

    void ChangeClothTexture(Name clothes) const;
    void ChangeReceptionClothTexture() const { ChangeClothTexture(receptionistTexture); }
    void SetBoxesState(bool state);

    const CarriedStack& Carried() const { return carried; }
    bool HasFreeSpace() const;
    bool HasItem(Item::Type itemType) const { return carried.Has(itemType); }
    ItemStorageCase* PickItem(Item::Type itemType, Vec3 itemPosition);
    void RemoveItem(Item::Type itemType) { carried.Remove(itemType); }
    void RemoveItems(bool disableHands) { carried.RemoveAll(disableHands); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    BaseStateBehaviour* ActiveState() const { return stateMachine ? stateMachine->ActiveStateBehaviour() : nullptr; }
    void StartWork(Item::Type newRole, NurseState firstState);
    Sequence ShowOffSpeed();
    float RunningSpeed() const;
    void EndStep();

    Ref<NavMeshAgent> navMeshAgent;
    Ref<Zone> zone;
    Ref<Zone> initialZone;
    Ref<TucShopBehaviour> tucShop;
    Item::Type role = Item::Type::None;
    Name serviceParameter;
    std::unique_ptr<NurseStateMachineController> stateMachine;
    CarriedStack carried;
    SequenceHandle showingOff;
    bool isMoving = false;
    Tween step;
    float stepPace = 0;  // while she steps to a post, where her agent does not carry her
};

}  // namespace wardsim
