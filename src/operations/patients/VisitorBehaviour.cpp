/*
 * Carries a patient through a visit, from the reset on arrival to the shrinking that ends it. The
 * active state receives the frames and contacts, while the methods here supply the walking,
 * sitting, clothing and briefcase steps. Two things move the patient in turn: the navigation agent
 * across the floor, and tweens between the floor and a seat. Initialise makes the state machine,
 * so it must run before any method that sets a state.
 */
#include "operations/patients/VisitorBehaviour.h"

#include "core/GameEvents.h"
#include "core/ItemIndicatorBehaviour.h"
#include "core/PhysicsHelper.h"
#include "operations/patients/AnimalSpawner.h"
#include "operations/patients/BriefcaseHolder.h"
#include "operations/patients/ChangeVisitor.h"
#include "operations/patients/QueueManager.h"
#include "operations/patients/ShockTherapyCloths.h"
#include "operations/patients/VIPTargetIndicator.h"
#include "operations/patients/VisitorAnimatorCallbackHandler.h"
#include "operations/patients/VisitorStates.h"
#include "operations/patients/VisitorVariantsHandler.h"
#include "operations/stations/DispenserBuilding.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "operations/stations/ServiceProvider.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "platform/time/TweenService.h"
#include "services/LowMemoryDeviceHandler.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

// A patient walks right up to beside a seat, steps onto it and only then sits. Stopping 2 short and sliding onto the
// seat in 0.2 s, already sitting, would carry a patient up to 1.3 in one frame at 30 a second, five times a walking
// step, and even from beside the seat 0.9: a seated figure that jumps into the chair.
constexpr float kSeatStoppingDistance = 0.2f;
constexpr float kSeatStepDuration = 0.4f;  // onto a seat or off it
constexpr float kSeatTurnDuration = 0.25f;
constexpr float kCarriedRobeScale = 70.53f;
constexpr float kShoppingChance = 0.6f;
constexpr float kClaimDelay = 0.25f;

const Name kBriefcaseClose = "Close";

void PoseBriefcase(const Object* briefcase, Vec3 position, Vec3 euler) {
    if (!briefcase) return;
    briefcase->Child(0).SetLocalPosition(position);
    briefcase->Child(0).SetLocalEuler(euler);
}

}  // namespace

VisitorBehaviour* VisitorBehaviour::Of(const Collider& collider) {
    return collider.Tag() == PhysicsHelper::kTagVisitor ? collider.GetObject().Find<VisitorBehaviour>() : nullptr;
}

void VisitorBehaviour::OnCreate() {
    navMeshAgent = GetObject().Get<NavMeshAgent>();
    // Walk and OnNavMeshUpdated switch the agent on when it is needed.
    navMeshAgent->SetEnabled(false);
    if (auto* handler = visitorAnimator->GetObject().Find<VisitorAnimatorCallbackHandler>()) handler->Initialise(this);
}

void VisitorBehaviour::Initialise(AnimalSpawner& spawner, Vec3 position, Quat rotation, Zone& lobby, bool vip) {
    // Assigning a whole Visit gives the fields not named here their defaults, so nothing in it
    // outlasts the previous visit. It comes first because the steps below read isVIP.
    static_cast<Visit&>(*this) = {.initialZone = lobby, .spawnPosition = position, .isVIP = vip};
    animalSpawner = spawner;
    GetObject().SetPose(position, rotation);

    if (isVIP) {
        // The event goes out before isSpecialVip is read, so a handler that sets it still affects
        // the briefcase and the waiting place below.
        Happened().vipArrived(*this);
        if (!isSpecialVip) briefcase = carryingContainer->Child(0);
    }
    StopMovement();
    // A seat tween left from the last visit would drag the patient away from its new pose.
    seatMove.Kill();
    seatTurn.Kill();
    seatedFrom = nullptr;
    DisableHands(0);
    ShowPlainLook();
    if (Model* model = GetObject().FindInChildren<Model>(); model && !clothingMaterials.empty()) {
        model->SetMaterial(Random::Cosmetic().Pick(clothingMaterials));
    }

    const QueueManager& queue = *lobby.RegistrationQueue();
    // The patient has not joined the line yet, so the queue's size is the index of the first free
    // slot: with two waiting on slots 0 and 1, it heads for slot 2.
    waitPosition = isSpecialVip ? lobby.SpecialVipWaitPosition()->Position() : queue.SlotPosition(queue.QueueSize());
    stateMachine = std::make_unique<VisitorStateMachineController>();
    stateMachine->Initialise(*this, VisitorState::Arriving);
}

void VisitorBehaviour::DisableVisitor() {
    // The visit is closed only when the shrinking ends. The spawner is told while isVIP still
    // holds, since it uses that to allow the next VIP, and the object is switched off last.
    TweenService::Scale(GetObject(), 0, 0.3f).SetEase(Ease::BackIn).OnComplete([this] {
        if (isVIP) Happened().vipAttended(*this);
        ShowPlainLook();
        isWaitingForOrder = false;
        animalSpawner->OnVisitorDisabled(*this);
        navMeshAgent->SetEnabled(false);
        SetActive(false);
    });
}

void VisitorBehaviour::ShowPlainLook() {
    GetObject().Get<ChangeVisitor>().OpenInstantiatedCharacters(Item::Type::None);
}

void VisitorBehaviour::OnUpdate() {
    // There is no state machine until the first Initialise.
    if (!stateMachine) return;
    stateMachine->ActiveStateBehaviour()->Tick();
    // During a seat step a tween moves the patient, so the agent's velocity would not show it.
    // Dividing by the agent's speed makes 1 a full walk: a seat step at 1.5 with an agent speed of
    // 3 gives 0.5.
    const float speed = seatMove.IsActive() ? seatMoveSpeed : glm::length(navMeshAgent->Velocity());
    visitorAnimator->SetFloat(kMovementSpeed, speed / navMeshAgent->speed);
}

void VisitorBehaviour::OnTriggerEnter(Collider& other) {
    if (stateMachine) stateMachine->ActiveStateBehaviour()->OnContactEnter(other);
}

void VisitorBehaviour::OnTriggerExit(Collider& other) {
    if (stateMachine) stateMachine->ActiveStateBehaviour()->OnContactExit(other);
}

void VisitorBehaviour::OnTriggerStay(Collider& other) {
    if (stateMachine) stateMachine->ActiveStateBehaviour()->OnContactStay(other);
}

void VisitorBehaviour::OnNavMeshUpdated(VisitorState nextState) {
    // The agent is on before the new state activates, so the state can use it at once.
    navMeshAgent->SetEnabled(true);
    stateMachine->SetState(nextState);
}

void VisitorBehaviour::Leave(Object* deviatePoint) {
    // Stored before the switch, because SetState activates the new state at once and it would
    // otherwise see the old point.
    stateMachine->GetState<VisitorLeavingStateBehaviour>(VisitorState::Leaving).deviatePoint = deviatePoint;
    OnNavMeshUpdated(VisitorState::Leaving);
}

void VisitorBehaviour::LeaveOrGoShopping() {
    // Set first, as it makes WalkingParameter choose the run for the way out.
    isTreatmentDone = true;
    // A value of 0.7 sends the patient home and 0.5 sends it shopping.
    if (Random::Rules().Value() > kShoppingChance) return Leave();
    OnNavMeshUpdated(VisitorState::BuyState);
}

void VisitorBehaviour::SetTargetPosition(Vec3 target, Action onArrival) {
    movementTarget = target;
    movementCallback = std::move(onArrival);
    // A walk under way is not restarted: it takes up the new target on its next frame, and the
    // earlier arrival step is dropped without being called. A queue that moves up again before a
    // patient arrives depends on this.
    if (!IsMoving()) walk = Start(Walk());
}

void VisitorBehaviour::WalkTo(Vec3 target, float stoppingDistance, Action onArrival) {
    // The distance stays on the agent, so a later plain SetTargetPosition uses it too.
    navMeshAgent->stoppingDistance = stoppingDistance;
    SetTargetPosition(target, std::move(onArrival));
}

void VisitorBehaviour::WalkToSeat(const ChairBehaviour& chair) {
    // The chair is captured by reference and must outlive the walk.
    WalkTo(chair.chairPosition->Position(), kSeatStoppingDistance, [this, &chair] { SitAtTable(chair); });
}

// The walk is over before its arrival step runs, so that the step may begin another. It starts from beside a seat: the
// floor nearest to one may be behind it.
Sequence VisitorBehaviour::Walk() {
    // Standing up starts seatMove, which the next line waits out along with any step already under
    // way. Enabling the agent sooner would let both move the patient at once.
    if (seatedFrom) StandUpTo(*seatedFrom);
    while (seatMove.IsActive()) co_await NextFrame();
    seatTurn.Kill();
    navMeshAgent->SetEnabled(true);
    navMeshAgent->isStopped = false;
    // The old parameter is cleared before a new one is chosen. An injured patient whose treatment
    // is done changes to the run, and the injured gait would otherwise stay set beside it.
    visitorAnimator->SetBool(walkingParameter, false);
    walkingParameter = WalkingParameter();
    visitorAnimator->SetBool(serviceParameter, false);
    visitorAnimator->SetBool(kSit, false);
    visitorAnimator->SetBool(walkingParameter, true);

    // The destination is set again each frame so that a changed target is followed. At least one
    // frame passes even if the patient already stands there.
    do {
        navMeshAgent->SetDestination(movementTarget);
        co_await NextFrame();
    } while (glm::distance(Position(), movementTarget) > navMeshAgent->stoppingDistance);

    // Taken out first, because StopMovement clears movementCallback.
    const Action onArrival = std::move(movementCallback);
    StopMovement();
    onArrival();
}

void VisitorBehaviour::StopMovement() {
    // Without a walk nothing is touched, so an agent that OnNavMeshUpdated has enabled stays on.
    if (!IsMoving()) return;
    walk.Stop();
    navMeshAgent->SetEnabled(false);
    movementTarget = Position();
    movementCallback = nullptr;
    visitorAnimator->SetBool(walkingParameter, false);
}

Name VisitorBehaviour::WalkingParameter() const {
    // VIPs and treated patients run whatever their style; an injured gait is left to ordinary
    // patients still waiting for treatment.
    if (isVIP || isTreatmentDone) return kRun;
    const auto style = visitorVariantsHandler ? visitorVariantsHandler->visitorInitialWalkingStyle : std::nullopt;
    if (!style) return {};
    if (style == VisitorWalkingStyles::NormalWalking) return kRun;
    return style == VisitorWalkingStyles::InjuredRunning ? kInjuredRun : kInjuredWalk;
}

// A treatment chair counts as taken on arrival, but its treatment waits until the patient sits on it.
void VisitorBehaviour::SitAtTable(const ChairBehaviour& chair) {
    if (targetServiceChair) {
        targetServiceChair->itemIndicator->SetActive(true);
        zone->AddCustomer(*targetServiceChair);
        targetServiceChair->serviceProvider->visitorSeated = this;
    }
    const Object& seat = chair.sitPosition ? *chair.sitPosition : *chair.chairPosition;
    // Remembers the floor place beside the seat, from which the next walk must start.
    seatedFrom = chair.chairPosition;
    walkingParameter = WalkingParameter();
    visitorAnimator->SetBool(walkingParameter, true);
    SlideTo(seat.Position(), seat.Rotation()).OnComplete([this] {
        visitorAnimator->SetBool(walkingParameter, false);
        // A treatment chair uses the pose named by the service, any other seat the plain sitting
        // pose. The walking pose is held until the slide ends.
        visitorAnimator->SetBool(targetServiceChair ? serviceParameter : kSit, true);
        if (!targetServiceChair) return;
        isWaitingForOrder = true;
        const ServiceProvider& provider = *targetServiceChair->serviceProvider;
        // The player may have been standing in the zone before the patient sat down, so the
        // provider is told now.
        if (provider.IsPlayerEnteredZone()) provider.onCustomerChanged();
        Happened().patientSeated(*this);
    });
}

void VisitorBehaviour::StandUpFrom(const ChairBehaviour& chair) {
    // StandUpTo clears seatedFrom, so a second call does nothing.
    if (seatedFrom) StandUpTo(*chair.chairPosition);
}

// It faces the way that it steps, and a walk that waits for it goes on in the same pose.
Tween VisitorBehaviour::StandUpTo(const Object& place) {
    seatedFrom = nullptr;
    visitorAnimator->SetBool(kSit, false);
    visitorAnimator->SetBool(serviceParameter, false);
    walkingParameter = WalkingParameter();
    visitorAnimator->SetBool(walkingParameter, true);
    const Vec3 step = Flat(place.Position() - Position());
    // A step of 0.1 or less gives no useful direction, so the patient keeps its present facing.
    const Quat facing = glm::length(step) > 0.1f ? LookRotation(step) : GetObject().Rotation();
    return SlideTo(place.Position(), facing).OnComplete([this] {
        if (!IsMoving()) visitorAnimator->SetBool(walkingParameter, false);
    });
}

Tween VisitorBehaviour::SlideTo(Vec3 position, Quat rotation) {
    // Tweens of an earlier step are ended first, or stepping off during the slide onto a seat
    // would leave two of them pulling.
    seatTurn.Kill();
    seatMove.Kill();
    // The average speed for the animator: a step of 1.2 in 0.4 seconds gives 3. The turn takes
    // 0.25 seconds and so is over before the move.
    seatMoveSpeed = glm::distance(Position(), position) / kSeatStepDuration;
    seatTurn = TweenService::Rotate(GetObject(), rotation, kSeatTurnDuration);
    return seatMove = TweenService::Move(GetObject(), position, kSeatStepDuration).SetEase(Ease::SineInOut);
}

void VisitorBehaviour::SetService() {
    const Level& level = *LevelController::CurrentLevel();
    requiredOrder = level.GetAvailableServices().ServiceQueue().serviceType;
    Zone* provider = nullptr;
    // Called for the zone that it can write to its second argument; its result is not used.
    level.GetQueueManager(requiredOrder, provider);
    zone = provider;
    // The service's type name doubles as the animator parameter for its treatment pose, so the two
    // must match.
    serviceParameter = Item::TypeName(requiredOrder);
}

// The model may have been swapped since the hands were last moved.
void VisitorBehaviour::EnableHands(float duration) {
    hands.Bind(*visitorAnimator);
    hands.Enable(duration);
}

void VisitorBehaviour::DisableHands(float duration) {
    hands.Bind(*visitorAnimator);
    hands.Disable(duration);
}

void VisitorBehaviour::CarryClothes(Object& robe, DispenserBuilding& hanger) {
    // One gown at a time: a second robe is left on its hanger.
    if (carriedGown) return;
    carriedGown = robe;
    EnableHands(0);
    // Hidden while the hands hold the gown; DestroyClothes brings it back.
    SetActiveIfPresent(briefcase, false);

    robe.SetParent(carryingContainer);
    robe.SetLocalPosition({});
    robe.SetLocalRotation(kNoRotation);
    TweenService::Scale(robe, kCarriedRobeScale, 0.3f).SetEase(Ease::BackOut);
    hanger.RemoveItem(robe);
}

void VisitorBehaviour::DestroyClothes() {
    // The pointer is emptied before the gown is destroyed, so a repeated call finds nothing and
    // CarryClothes can accept another robe.
    if (Object* gown = std::exchange(carriedGown, nullptr)) gown->Destroy();
    SetActiveIfPresent(briefcase, true);
    DisableHands(0);
}

void VisitorBehaviour::ChangeClothes(ParticleSystem* effect) {
    hasClothes = false;
    changedClothes = true;
    // Only the effect is skipped on low memory; the clothes change regardless.
    if (effect && !LowMemoryDeviceHandler::IsLowMemory()) effect->Play();
    // Cleared before the swap, which points visitorAnimator at the gown's model.
    visitorAnimator->SetBool(kClothesChanged, false);
    GetObject().Get<ChangeVisitor>().GetRequiredCharacter(Item::Type::Changedclothes);
}

void VisitorBehaviour::GiveShock() const {
    // Looked up on each call because the model can be swapped; one without the component is left
    // alone.
    if (auto* gown = visitorAnimator->GetObject().FindInChildren<ShockTherapyCloths>()) gown->GiveShock();
}

void VisitorBehaviour::StopGivingShock() const {
    if (auto* gown = visitorAnimator->GetObject().FindInChildren<ShockTherapyCloths>()) gown->StopGivingShock();
}

void VisitorBehaviour::ShowIsVipPopUp(bool show) const { SetActiveIfPresent(showVipPopUp, show); }

void VisitorBehaviour::PresentBriefcase() const {
    visitorAnimator->SetBool(kHoldingBriefcase, true);
    PoseBriefcase(briefcase, BriefcaseHolder::kPresentedPosition, BriefcaseHolder::kPresentedEuler);
    // The lid and glow are optional, since a briefcase may come without them.
    if (briefcaseAnimator) {
        briefcaseAnimator->SetEnabled(true);
        briefcaseAnimator->SetBool(kBriefcaseClose, false);
    }
    SetActiveIfPresent(briefcaseGlowParticle, true);
}

void VisitorBehaviour::CloseBriefcase() const {
    // Shuts the lid but leaves the briefcase held out; PutBriefcaseAway restores the carried pose.
    if (briefcaseAnimator) briefcaseAnimator->SetBool(kBriefcaseClose, true);
    SetActiveIfPresent(briefcaseGlowParticle, false);
}

void VisitorBehaviour::PutBriefcaseAway() const {
    visitorAnimator->SetBool(kHoldingBriefcase, false);
    PoseBriefcase(briefcase, {}, BriefcaseHolder::kCarriedEuler);
}

void VisitorBehaviour::DeactivateClaimPanel() {
    Happened().vipBillClosed(*this);
    if (moneyIndicatorBehaviour) moneyIndicatorBehaviour->SetActive(false);
}

void VisitorBehaviour::Leaving() {
    After(kClaimDelay, [this] {
        DeactivateClaimPanel();
        isWaitingForOrder = false;
        // DisableVisitor raises this event again when the VIP finally goes, so handlers hear it
        // more than once in a visit.
        Happened().vipAttended(*this);
        LeaveOrGoShopping();
    });
}

void VisitorBehaviour::GoingForTreatment() {
    // The order and its zone are fixed at once, before the delay, so they are known by the time
    // the Changing state activates.
    SetService();
    After(kClaimDelay, [this] {
        Happened().vipAttended(*this);
        OnNavMeshUpdated(VisitorState::Changing);
    });
}

}  // namespace wardsim
