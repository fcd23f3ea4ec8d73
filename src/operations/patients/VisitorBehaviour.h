// A patient, ordinary or VIP. It walks, sits, carries its gown and owns its state machine; what it does next is up to
// its states and the stations. Patients are pooled: Initialise starts each visit afresh, so whoever waits for one holds
// its Lifetime.
#pragma once

#include <memory>
#include <vector>

#include "core/Item.h"
#include "operations/patients/VisitorStateMachineController.h"
#include "platform/scene/Component.h"
#include "player/HandsLayer.h"

namespace wardsim {

class AnimalSpawner;
class Animator;
class DispenserBuilding;
class ItemIndicatorBehaviour;
class NavMeshAgent;
class ParticleSystem;
class RoomBehaviour;
class ServiceChairBehaviour;
class VisitorVariantsHandler;
class WaitingSigns;
class Zone;
struct ChairBehaviour;

// What a new visit forgets.
struct Visit {
    Ref<Zone> initialZone;  // the lobby
    Ref<Zone> zone;         // of its treatment, once that is drawn
    Item::Type requiredOrder = Item::Type::None;
    Name serviceParameter;  // the animator's bool for that treatment

    Vec3 spawnPosition{0};
    Vec3 waitPosition{0};  // where it walks first
    Ref<Object> vipWaitPosition;

    // What it has reserved.
    ChairBehaviour* targetChair = nullptr;
    ChairBehaviour* targetInsideChair = nullptr;
    Ref<RoomBehaviour> targetRoom;
    Ref<ServiceChairBehaviour> targetServiceChair;

    bool isVIP = false;
    bool firstInQueue = false;  // of whichever line it is in now
    bool reachedCounter = false;
    bool isRegistered = false;
    bool reachedFirst = false;  // at the hanger
    bool hasClothes = false;
    bool changedClothes = false;
    bool isWaitingForOrder = false;  // seated on a treatment chair
    bool hasServerAssigned = false;
    bool isTreatmentDone = false;
    bool hasPaidBill = false;
    bool isGoingToBuy = false;
};

// Its object also holds a NavMeshAgent, a character Collider and a ChangeVisitor.
class VisitorBehaviour final : public Component, public Visit {
public:
    static inline const Name kRun = "Run";
    static inline const Name kInjuredRun = "InjuredRun";
    static inline const Name kInjuredWalk = "InjuredWalk";
    static inline const Name kSit = "Sit";
    static inline const Name kClothesChanged = "ClothesChanged";
    static inline const Name kHoldingBriefcase = "HoldingBriefcase";
    static inline const Name kAttention = "Attention";
    static inline const Name kMovementSpeed = "Movement Speed";

    Ref<Animator> visitorAnimator;  // of the model shown now
    Ref<Object> carryingContainer;  // the hand; a VIP's briefcase is its first child
    Ref<VisitorVariantsHandler> visitorVariantsHandler;
    Ref<WaitingSigns> waitIcon;
    std::vector<Name> clothingMaterials;
    bool isSpecialVip = false;

    // A VIP's. Each may be absent.
    Ref<Object> briefcase;
    Ref<Animator> briefcaseAnimator;
    Ref<Object> briefcaseGlowParticle;
    Ref<ItemIndicatorBehaviour> moneyIndicatorBehaviour;
    Ref<Object> showVipPopUp;

    static VisitorBehaviour* Of(const Collider& collider);  // null unless it is a patient's

    void Initialise(AnimalSpawner& spawner, Vec3 position, Quat rotation, Zone& lobby, bool vip);
    void DisableVisitor();

    VisitorStateMachineController& StateMachine() const { return *stateMachine; }
    VisitorState CurrentState() const { return stateMachine ? stateMachine->CurrentState() : VisitorState::Disabled; }
    void OnNavMeshUpdated(VisitorState nextState);  // the stations' way to switch its state
    void Leave(Object* deviatePoint = nullptr);
    void LeaveOrGoShopping();

    // A new target replaces the old one, and its arrival step, without a halt.
    void SetTargetPosition(Vec3 target, Action onArrival);
    void WalkTo(Vec3 target, float stoppingDistance, Action onArrival);
    void WalkToSeat(const ChairBehaviour& chair);  // and sits down
    void StopMovement();
    bool IsMoving() const { return walk.IsRunning(); }
    Vec3 MovementTarget() const { return movementTarget; }
    NavMeshAgent& Agent() const { return *navMeshAgent; }

    // It walks to beside a seat, steps onto it and only there takes the sitting pose; standing up is the same step
    // back. A walk begun on a seat waits for it.
    void SitAtTable(const ChairBehaviour& chair);
    void StandUpFrom(const ChairBehaviour& chair);  // back to where it sat down from, if it sits there
    Tween StandUpTo(const Object& place);
    void SetService();  // draws a treatment
    void SetServiceAgain() { SetService(); }

    void EnableHands(float duration);
    void DisableHands(float duration);
    void CarryClothes(Object& robe, DispenserBuilding& hanger);
    void DestroyClothes();
    void ChangeClothes(ParticleSystem* effect);
    void GiveShock() const;
    void StopGivingShock() const;

    // VIPs.
    void ShowIsVipPopUp(bool show) const;
    void PresentBriefcase() const;
    void CloseBriefcase() const;
    void PutBriefcaseAway() const;
    void DeactivateClaimPanel();
    void Leaving();  // the bill is paid
    void GoingForTreatment();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    Sequence Walk();
    Name WalkingParameter() const;
    Tween SlideTo(Vec3 position, Quat rotation);
    void ShowPlainLook();

    Ref<NavMeshAgent> navMeshAgent;
    Ref<AnimalSpawner> animalSpawner;
    std::unique_ptr<VisitorStateMachineController> stateMachine;
    HandsLayer hands;
    Ref<Object> carriedGown;

    SequenceHandle walk;
    Vec3 movementTarget{0};
    Action movementCallback;
    Name walkingParameter;
    Ref<Object> seatedFrom;  // beside the seat that it sits on, or is sitting down on
    Tween seatMove;
    Tween seatTurn;
    float seatMoveSpeed = 0;
};

}  // namespace wardsim
