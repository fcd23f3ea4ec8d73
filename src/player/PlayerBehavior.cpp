/*
 * Drives the player: each frame either steps the body along the joystick's direction as the camera
 * sees it or, when he stands, lets walking VIPs push him aside. Both ways end in
 * `PlayerFence::KeepOut`. `Initialise` has to come first, since it makes the graphics whose
 * animator and model the other methods use. Top speed is always the upgrade's stage times a factor
 * for walking, flying or riding. Flight and bike raise the model and not the body, so floor tests
 * go by `DrawnFeet`.
 */
#include "player/PlayerBehavior.h"

#include "core/CameraController.h"
#include "core/FloatingTextController.h"
#include "core/GameEvents.h"
#include "core/PhysicsHelper.h"
#include "core/UpgradesController.h"
#include "operations/patients/VisitorBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshRebuilder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "player/FloatingJoystick.h"
#include "player/PlayerFence.h"
#include "player/PlayerGraphics.h"
#include "services/LowMemoryDeviceHandler.h"
#include "world/Level.h"
#include "world/LevelController.h"

namespace wardsim {
namespace {

// Compared with a squared length, so input counts as steering once it is longer than about 0.32.
constexpr float kStillInputSquared = 0.1f;
constexpr float kRotationSpeed = 8;

// Factors on the speed upgrade's stage.
constexpr float kWalkFactor = 1.2f;
constexpr float kFlightFactor = 2.8f;
constexpr float kBikeFactor = 2.7f;
constexpr float kAccelerationFactor = 1.2f;

constexpr float kFlightHeight = 0.75f;
constexpr float kBikeHeight = 0.6f;
constexpr float kStepSetBack = 0.4f;
constexpr float kBodyRadius = 1;
constexpr Vec3 kNoticeOffset{0, 9, -1};
constexpr float kVipBodyRoom = 1.8f;    // between centres: inside the reach of a VIP's bill, which opens at 2
constexpr float kStandingSpeed = 0.5f;  // of a VIP that is not walking

// The VIPs whose bodies reach the place.
template <class Visit>
void ForEachVipNear(Vec3 at, const Visit& visit) {
    Physics::ForEachCharacterNear(at, kVipBodyRoom, [&](Collider& other) {
        const VisitorBehaviour* visitor = other.GetObject().Find<VisitorBehaviour>();
        if (visitor && visitor->isVIP && visitor->IsLive()) visit(*visitor);
    });
}

// A VIP is as solid as furniture: the player slides round it, close enough to be handed the bill.
Vec3 KeptOutOfVips(Vec3 from, Vec3 to) {
    ForEachVipNear(to, [&](const VisitorBehaviour& visitor) {
        const Vec3 centre = visitor.Position(), offset = Flat(to - centre);
        if (LengthSquared(offset) >= kVipBodyRoom * kVipBodyRoom) return;
        // A step that ends on the VIP's very centre has no direction out of it, so the side he
        // came from is used.
        const Vec3 away = LengthSquared(offset) > 1e-8f ? offset : Flat(from - centre);
        // Puts him on the circle round the VIP: with the centre at x = 0, a step ending at x = 1
        // is moved out to 1.8. The part of a step that runs along the circle remains, which makes
        // him slide. With several VIPs, each corrects the place that the one before has left.
        to = Vec3(centre.x, to.y, centre.z) + Normalised(away) * kVipBodyRoom;
    });
    return to;
}

// One that walks into him while he stands shoves him by as much as it overlaps him, and aside from its way. It is never
// held up: where the walls leave him no room, it walks into him as before.
Vec3 ShovedByVips(Vec3 at) {
    ForEachVipNear(at, [&](const VisitorBehaviour& visitor) {
        const Vec3 velocity = Flat(visitor.Agent().Velocity());
        // A standing VIP does not push; it only blocks, in `KeptOutOfVips`.
        if (LengthSquared(velocity) < kStandingSpeed * kStandingSpeed) return;
        const Vec3 offset = Flat(at - visitor.Position());
        const float distance = glm::length(offset);
        if (distance >= kVipBodyRoom) return;
        const Vec3 heading = Normalised(velocity), right{heading.z, 0, -heading.x};
        const Vec3 away = distance > 1e-4f ? offset / distance : heading;
        const float side = glm::dot(offset, right) < 0 ? -1.0f : 1.0f;  // a player dead ahead goes to its right
        const float ahead = std::max(0.0f, glm::dot(away, heading));
        // With the VIP heading along +z and the player dead ahead at 1.3, the overlap is 0.5, and
        // he moves 0.5 forward and 0.5 to its right. The less he is ahead, the smaller the
        // sideways part, and from behind there is none.
        at += (away + right * (side * ahead)) * (kVipBodyRoom - distance);
    });
    return at;
}

const MovementSpeedStage& SpeedStage() {
    return UpgradesController::GetUpgrade<MovementSpeedUpgrade>(UpgradeType::PlayerMovementSpeed)->GetCurrentStage();
}

}  // namespace

PlayerBehavior* PlayerBehavior::Of(const Collider& collider) {
    PlayerBehavior* player = collider.Tag() == PhysicsHelper::kTagPlayer ? FindInstance() : nullptr;
    // The tag alone is not enough: another object that carries it gives null.
    return player && &player->GetObject() == &collider.GetObject() ? player : nullptr;
}

void PlayerBehavior::Initialise() {
    BecomeInstance();
    cameraTarget = GetObject().AddChild("[CameraTarget]");
    joystick = FloatingJoystick::Main();
    payment.particles = moneyParticleSystem;
    if (stepParticleSystem) stepParticleSystem->GetObject().SetParent(nullptr);  // dust stays where it is raised

    UpgradesEventsHandler::OnUpgraded().Add(*this, [this](UpgradeType type, BaseUpgrade&) {
        if (type == UpgradeType::PlayerStrength) RecalculateStrength();
        if (type == UpgradeType::PlayerMovementSpeed) RecalculateSpeed();
    });

    SetGraphics(playerGraphicsPrefab);
    RecalculateSpeed();
    RecalculateStrength();
    isSuperhero = true;  // the model stays the doctor's until EnableSuperhero
    // The agent needs a built mesh, so the setting is applied again once there is one.
    NavMeshRebuilder::WhenBuilt(*this, [this] { SetKeptOnFloor(isKeptOnFloor); });
}

void PlayerBehavior::SetGraphics(const Template& graphics) {
    playerGraphics = graphics.Instantiate(&GetObject()).Get<PlayerGraphics>();
    playerGraphics->Initialise(*this);
    // The stack and the hands reach into the model, so both have to be bound again whenever it is
    // replaced.
    carried.container = playerGraphics->storageTransform;
    carried.hands.Bind(GetAnimator());
}

Animator& PlayerBehavior::GetAnimator() const { return playerGraphics->GetAnimator(); }

void PlayerBehavior::SetGraphicsState(bool state) { playerGraphics->SetActive(state); }

void PlayerBehavior::SetKeptOnFloor(bool kept) {
    // Remembered even while the mesh is not built, for the callback in `Initialise` to apply.
    isKeptOnFloor = kept;
    agent->SetEnabled(kept && NavMeshRebuilder::IsBuilt());
}

void PlayerBehavior::Warp(const Object& destination) {
    GetObject().SetPose(destination.Position(), destination.Rotation());
    // The pose alone is enough while the agent is off; a live one has to be moved as well.
    if (agent->IsLive()) agent->Warp(destination.Position());
}

bool PlayerBehavior::IsSteered() const {
    return joystick && joystick->IsJoystickActive() && LengthSquared(joystick->Input()) > kStillInputSquared;
}

void PlayerBehavior::OnUpdate() {
    ReplayDueMoney();
    // Goes before `Steer`, because a change of state zeroes `speed`, which `Steer` then fills in.
    SetRunning(IsSteered());
    if (isRunning) {
        Steer();
    } else {
        GiveWayToVips();
    }
}

Vec3 PlayerBehavior::DrawnFeet() const {
    const Vec3 at = Position();
    const float height = playerGraphics ? playerGraphics->GetObject().LocalPosition().y : 0;
    if (height <= 0 || !CameraController::FindInstance()) return at;
    const Vec3 feet = at + kUp * height, sight = feet - CameraController::MainCamera().GetObject().Position();
    // A line of sight that is level or rising would not meet the floor ahead, and a nearly level
    // one would throw the place far off.
    if (sight.y > -0.01f) return at;
    // With the model raised by 0.75 and a sight line that falls 10 over 10 across, the place lies
    // 0.75 further from the camera than the body.
    return at + Flat(sight) * (height / -sight.y);  // where the line of sight through them meets the floor
}

bool PlayerBehavior::StandsIn(const Collider& floorShape) const {
    const Vec3 feet = DrawnFeet();
    if (floorShape.shape != Collider::Shape::Box) {
        // Shapes other than a box are tested as a circle on the floor.
        const float radius = floorShape.WorldRadius();
        return LengthSquared(Flat(feet - floorShape.WorldCentre())) <= radius * radius;
    }
    // Measured in the box's own space, so a turned box works too. Height is ignored in both tests.
    const Vec3 local = floorShape.GetObject().ToLocal(feet) - floorShape.centre;
    return std::abs(local.x) <= floorShape.size.x / 2 && std::abs(local.z) <= floorShape.size.z / 2;
}

void PlayerBehavior::Steer() {
    const Vec3 input = joystick->FormatInput();
    const Object& camera = CameraController::MainCamera().GetObject();
    // The camera's axes are flattened and brought to unit length before they are mixed, so its
    // tilt does not weaken forward against sideways. The outer normalising leaves a pure
    // direction, and the deflection alone decides the speed.
    const Vec3 direction =
        Normalised(Normalised(Flat(camera.Forward())) * input.z + Normalised(Flat(camera.Right())) * input.x);
    const float deflection = glm::length(input);
    speed = deflection * maxSpeed;

    Object& body = GetObject();
    const Vec3 from = body.Position();
    // VIPs come first and fences after, since being pushed out of a VIP could otherwise carry him
    // into a fence.
    const Vec3 to =
        PlayerFence::KeepOut(from, KeptOutOfVips(from, from + direction * speed * Time::Delta()), kBodyRadius);
    // Turns by a share of the angle that is left, about 0.13 of it in a frame of a sixtieth of a
    // second. The clamp keeps a frame longer than an eighth of a second from turning past the
    // target.
    body.SetPose(to, Slerp(body.Rotation(), LookRotation(direction), Clamp01(kRotationSpeed * Time::Delta())));
    GetAnimator().SetFloat(kMovementMultiplier, deflection);
}

// The floor and the fences have the last word, as for a step of his own.
void PlayerBehavior::GiveWayToVips() {
    // It is the agent that keeps him on the floor, so without a live one he is not shoved.
    if (!agent->IsLive()) return;
    const Vec3 at = Position(), shoved = ShovedByVips(at);
    if (shoved != at) GetObject().SetPosition(PlayerFence::KeepOut(at, shoved, kBodyRadius));
}

void PlayerBehavior::SetRunning(bool running) {
    // Only a change goes further, so the animator is not told the same thing each frame.
    if (std::exchange(isRunning, running) == running) return;
    speed = 0;
    GetAnimator().SetBool(kRun, running);
}

void PlayerBehavior::RecalculateSpeed() {
    SetMaxSpeed(isSuperhero ? kFlightFactor : kWalkFactor);
    agent->acceleration = SpeedStage().playerAcceleration * kAccelerationFactor;
}

void PlayerBehavior::SetMaxSpeed(float factor) {
    maxSpeed = SpeedStage().playerMovementSpeed * factor;
    agent->speed = maxSpeed;
}

void PlayerBehavior::RecalculateStrength() {
    const auto* strength = UpgradesController::GetUpgrade<CharacterStrengthUpgrade>(UpgradeType::PlayerStrength);
    maxItemsAmount = strength->GetCurrentStage().itemsCapacity;
}

void PlayerBehavior::EnableSuperhero() {
    // The ride ends first, which takes its 0.6 off the model before the flight adds 0.75.
    // Otherwise he would hover at 1.35.
    if (onSpeedBike) {
        SpeedBikeEnded();
        Happened().speedBikeLost();
    }
    isSuperhero = true;
    playerGraphics->BecomeSuperhero();
    // Read again after `BecomeSuperhero`, so that later picks go to the holder that the graphics
    // name now.
    carried.container = playerGraphics->storageTransform;
    SetMaxSpeed(kFlightFactor);
    RaiseModel(kFlightHeight);
    GetAnimator().SetBool(kSuperhero, true);
}

void PlayerBehavior::SpeedBikeRewardedAdSuccess() {
    // A second success during a ride changes nothing, so the model is not raised twice.
    if (std::exchange(onSpeedBike, true)) return;
    SetMaxSpeed(kBikeFactor);
    playerGraphics->walkTrail->SetActive(false);
    playerGraphics->speedBike->SetActive(true);
    RaiseModel(kBikeHeight);
}

void PlayerBehavior::SpeedBikeEnded() {
    if (!std::exchange(onSpeedBike, false)) return;
    GetAnimator().SetBool(kSpeedBikeOn, false);
    // The trail comes back for a walker only; a superhero goes without it.
    playerGraphics->walkTrail->SetActive(!isSuperhero);
    playerGraphics->speedBike->SetActive(false);
    RaiseModel(-kBikeHeight);
    RecalculateSpeed();
}

void PlayerBehavior::RaiseModel(float height) {
    Object& model = playerGraphics->GetObject();
    // Added to the present height, so each raise needs exactly one lowering. The exchanges of
    // `onSpeedBike` keep the bike's two in step.
    model.SetLocalPosition(model.LocalPosition() + kUp * height);
}

void PlayerBehavior::SetTypingWeight(float weight) {
    static const Name kUpperBody = "UpperBody";
    GetAnimator().SetLayerWeight(GetAnimator().GetLayerIndex(kUpperBody), weight);
}

void PlayerBehavior::ShowPath(Object& target) { pathtracker->ShowTo(target); }

void PlayerBehavior::HidePath() { pathtracker->TrackerActiveState(false); }

// A VIP's bill asks for hundreds of replays. They are moments on one list rather than a timer each, and those that fall
// in the same frame play once, as they would look anyway.
void PlayerBehavior::PlayMoneyShower(int replays) {
    const double now = Time::Now();
    for (int i = 0; i < replays; i++) moneyReplays.push_back(now + Random::Cosmetic().Range(0.4f, 1));
    // Latest first, so the next moment due is at the back, where removing it moves nothing.
    // Moments 0.5, 0.9 and 0.7 are kept as 0.9, 0.7, 0.5.
    std::ranges::sort(moneyReplays, std::greater<>());
}

void PlayerBehavior::ReplayDueMoney() {
    // The back is the earliest moment, so if it is not due, none is.
    if (moneyReplays.empty() || moneyReplays.back() > Time::Now()) return;
    while (!moneyReplays.empty() && moneyReplays.back() <= Time::Now()) moneyReplays.pop_back();
    PlayMoneyPickUpParticle();
}

void PlayerBehavior::PlayMoneyPickUpParticle() {
    moneyPickUpParticleSystem->Stop();
    // With low memory only the stop above takes effect.
    if (!LowMemoryDeviceHandler::IsLowMemory()) moneyPickUpParticleSystem->Play();
}

void PlayerBehavior::LeftFootParticle() { PlayStep(playerGraphics->LeftFoot()); }

void PlayerBehavior::RightFootParticle() { PlayStep(playerGraphics->RightFoot()); }

void PlayerBehavior::PlayStep(const Object* foot) {
    if (!isRunning || !stepParticleSystem) return;
    // A model without that foot raises the dust at the body's own position.
    const Vec3 position = foot ? foot->Position() : Position();
    stepParticleSystem->GetObject().SetPosition(position - GetObject().Forward() * kStepSetBack);
    if (!LowMemoryDeviceHandler::IsLowMemory()) stepParticleSystem->Play();
}

ItemStorageCase* PlayerBehavior::PickItem(Item::Type itemType, Vec3 itemPosition) {
    ItemStorageCase* picked = carried.Pick(itemType, itemPosition, CarriedStack::Arrival::AtOnce);
    if (!picked) return nullptr;
    Happened().itemPicked(itemType);
    // Sent on each pick, not just the first. `RemoveItem` sends false only when the last item has
    // gone, and nothing for a type that was not carried.
    Happened().carryingChanged(true);
    return picked;
}

void PlayerBehavior::RemoveItem(Item::Type itemType) {
    if (carried.Remove(itemType) && carried.IsEmpty()) Happened().carryingChanged(false);
}

void PlayerBehavior::SpawnNotice(const char* text) {
    // Calls within a second of the last notice are dropped, not queued, so repeated requests do
    // not pile texts on one another.
    if (Time::Now() < nextNoticeTime) return;
    nextNoticeTime = Time::Now() + 1;
    FloatingTextController::SpawnFloatingText(FloatingTextStyle::Max, text, Position() + kNoticeOffset);
}

}  // namespace wardsim
