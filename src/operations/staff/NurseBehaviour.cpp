/*
 * Moves, dresses and animates one member of staff on behalf of its state machine. Each frame and
 * each contact goes to the active state, which calls back to walk, step, serve or carry. Two
 * things can move the body, the navigation agent or a short tween, and the leg animation takes its
 * pace from whichever is at work. Walking ends a step first, so that the two never pull against
 * each other.
 */
#include "operations/staff/NurseBehaviour.h"

#include "operations/staff/StaffUniform.h"
#include "operations/stations/TucShopBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/ParticleSystem.h"
#include "platform/time/TweenService.h"
#include "world/LevelController.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr float kMoveBonus = 1.2f;
constexpr float kShowOffAnimationSpeed = 7;
constexpr float kShowOffDuration = 1.5f;
// The pace that the blend tree's multiplier was set for: a zone's first speed. Her feet keep to the floor at any other.
constexpr float kStridePace = 2 * Zone::kDefaultNurseSpeed;
constexpr float kShortestStep = 0.05f;  // less than this, and she only turns on the spot
constexpr float kSetSpeedDelay = 5;     // she takes her zone's pace this long after she starts

}  // namespace

void NurseBehaviour::OnCreate() {
    navMeshAgent = GetObject().Get<NavMeshAgent>();
    navMeshAgent->SetEnabled(false);  // each state that walks switches it on
    carried.container = carryingContainer;
    carried.hands.Bind(*visitorAnimator);
}

void NurseBehaviour::Initialise(Zone& lobby, Zone& employer, Item::Type newRole) {
    initialZone = lobby;
    zone = employer;
    const bool isReceptionist = newRole == Item::Type::Registration;
    const bool isWasher = newRole == Item::Type::PickClothes;
    ChangeClothTexture(isReceptionist ? receptionistTexture : isWasher ? clothWasherTexture : zoneStaffTexture);
    carried.RemoveAll(/*disableHands=*/true);
    // The zones must be set by now, because the first state may read them as it starts.
    StartWork(newRole, isReceptionist ? NurseState::Registering : NurseState::Waiting);
    After(kSetSpeedDelay, [this] { SetSpeed(); });
}

void NurseBehaviour::Initialise(TucShopBehaviour& shop, Item::Type newRole) {
    tucShop = shop;
    if (newRole == Item::Type::ShopKeeper) ChangeClothTexture(pharmacistTexture);
    SetBoxesState(true);
    TweenService::Scale(GetObject(), 1, 0.1f);
    StartWork(newRole, NurseState::MoveToShop);
}

void NurseBehaviour::StartWork(Item::Type newRole, NurseState firstState) {
    role = newRole;
    serviceParameter = Item::TypeName(role);
    // The machine is stored before it is initialised, because SetState and CurrentState reach it
    // through this pointer. Role and animation name come first for the states to use.
    stateMachine = std::make_unique<NurseStateMachineController>();
    stateMachine->Initialise(*this, firstState);
}

void NurseBehaviour::OnUpdate() {
    if (BaseStateBehaviour* state = ActiveState()) state->Tick();
    // A step's own pace goes before the agent's velocity. At kStridePace the ratio is 1; at half
    // that speed it is 0.5, and the legs move half as fast.
    const float pace = (stepPace > 0 ? stepPace : glm::length(navMeshAgent->Velocity())) / kStridePace;
    visitorAnimator->SetFloat(kMovementMultiplier, LevelController::NurseBlendTreeMultiplier() * pace);
}

void NurseBehaviour::OnTriggerEnter(Collider& other) {
    if (BaseStateBehaviour* state = ActiveState()) state->OnContactEnter(other);
}

void NurseBehaviour::OnTriggerExit(Collider& other) {
    if (BaseStateBehaviour* state = ActiveState()) state->OnContactExit(other);
}

void NurseBehaviour::SetTargetPosition(Vec3 position) {
    WalkTo(position);
    visitorAnimator->ResetTrigger(kIdle);
    visitorAnimator->SetTrigger(kRun);
    isMoving = true;
}

void NurseBehaviour::WalkTo(Vec3 position) {
    // This comes before SetRunning, since ending a step with the agent off also switches the
    // running animation off.
    EndStep();
    navMeshAgent->SetEnabled(true);
    navMeshAgent->isStopped = false;
    navMeshAgent->SetDestination(position);
    SetRunning(true);
}

void NurseBehaviour::SetRunning(bool running) const { visitorAnimator->SetBool(kRun, running); }

void NurseBehaviour::SetServicing(bool servicing) const {
    visitorAnimator->SetFloat(kServiceSpeed, servicing ? LevelController::NurseServiceDuration() : 1);
    // The animation switch is named after the role, so each kind of treatment plays its own.
    visitorAnimator->SetBool(serviceParameter, servicing);
}

// She walks the step, at its pace, rather than sliding over the floor in her idle pose.
Tween NurseBehaviour::StepTo(Vec3 position, Quat rotation, float duration) {
    EndStep();
    // The target keeps her present height, so she neither sinks nor rises if the post's origin
    // lies elsewhere.
    const Vec3 target{position.x, Position().y, position.z};
    const float length = glm::length(Flat(target - Position()));
    if (length >= kShortestStep) {
        // A step of 0.6 in 0.3 s gives a pace of 2.
        stepPace = length / duration;
        SetRunning(true);
        step = TweenService::Move(GetObject(), target, duration).OnComplete([this] {
            step = {};
            EndStep();
        });
    } else {
        TweenService::Move(GetObject(), target, duration);
    }
    // The caller gets the turn, not the move. Killing it leaves the step running.
    return TweenService::Rotate(GetObject(), rotation, duration);
}

void NurseBehaviour::EndStep() {
    // Zero means that no step is under way, so a second call does nothing.
    if (std::exchange(stepPace, 0.0f) == 0) return;
    step.Kill();
    // With a live agent she is already walking on, and her legs must keep running.
    if (!navMeshAgent->IsLive()) SetRunning(false);
}

void NurseBehaviour::RecalculateMoveSpeed() const {
    navMeshAgent->acceleration = LevelController::NurseAcceleration() * kMoveBonus;
    navMeshAgent->speed = LevelController::NurseMovementSpeed() * kMoveBonus;  // until her zone's pace is set again
    navMeshAgent->angularSpeed = LevelController::NurseAngularSpeed() * kMoveBonus;
    visitorAnimator->SetFloat(kMovementMultiplier, LevelController::NurseBlendTreeMultiplier());
}

void NurseBehaviour::SetSpeed() {
    if (!zone) return;  // a receptionist on her way to the desk has no zone yet
    const float speed = zone->ZoneNurseSpeed();
    // A speed of 5.5 gives V1, 6.5 gives V2 and 7.5 gives V3. At 5 or less, or where the uniform
    // is absent, she keeps what she wears.
    const Name cloth = speed > 7 ? zoneStaffTextureV3 : speed > 6 ? zoneStaffTextureV2 : zoneStaffTextureV1;
    if (speed > 5 && cloth) ChangeClothTexture(cloth);
    navMeshAgent->speed = RunningSpeed();
}

// The agent runs at twice the zone's figure: 6 becomes 12.
float NurseBehaviour::RunningSpeed() const { return 2 * zone->ZoneNurseSpeed(); }

void NurseBehaviour::SpeedUp() {
    // A second show during the first would take the raised animation speed for the original and
    // leave her with it.
    if (!showingOff.IsRunning()) showingOff = Start(ShowOffSpeed());
    SetSpeed();
}

// Only someone with nothing to do runs a lap: work in hand would be dropped.
Sequence NurseBehaviour::ShowOffSpeed() {
    const float originalSpeed = visitorAnimator->speed;
    const bool runsLap = !isMoving && CurrentState() == NurseState::Waiting && zone->DemoWalkPoint();
    if (speedUpParticle) speedUpParticle->Play();
    visitorAnimator->speed = originalSpeed * kShowOffAnimationSpeed;
    if (runsLap) SetTargetPosition(zone->DemoWalkPoint()->Position());

    co_await Seconds(kShowOffDuration);
    visitorAnimator->speed = originalSpeed;
    // She may have found work during the lap. Only if she is still waiting is she sent back to her
    // idle place.
    if (runsLap && CurrentState() == NurseState::Waiting) {
        SetWaitingState();
        isMoving = false;
    }
}

void NurseBehaviour::ChangeClothTexture(Name clothes) const { uniform->Wear(clothes); }

void NurseBehaviour::SetBoxesState(bool state) {
    state ? carried.hands.Enable(0) : carried.hands.Disable(0);
    wardsim::SetActive(boxesInHand, state);
    // The keeper's pose and the boxes exclude each other: full hands switch the pose off.
    visitorAnimator->SetBool(kShopKeeper, !state);
}

// With a limit of 3, two items leave room and three do not.
bool NurseBehaviour::HasFreeSpace() const { return carried.Count() < LevelController::NurseItemPickUpQuantity(); }

ItemStorageCase* NurseBehaviour::PickItem(Item::Type itemType, Vec3 itemPosition) {
    return carried.Pick(itemType, itemPosition, CarriedStack::Arrival::Flight);
}

}  // namespace wardsim
