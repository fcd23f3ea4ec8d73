// The player's character: it flies where the joystick points, carries items and pays into pads.
#pragma once

#include <vector>

#include "platform/scene/Singleton.h"
#include "platform/scene/Template.h"
#include "player/CarriedStack.h"
#include "player/PathLine.h"
#include "player/Payment.h"

namespace wardsim {

class Animator;
class FloatingJoystick;
class NavMeshAgent;
class PlayerGraphics;

class PlayerBehavior : public Singleton<PlayerBehavior> {
public:
    static inline const Name kDrive = "Drive";
    static inline const Name kRun = "Run";
    static inline const Name kSpeedBikeOn = "speedBikeON";
    static inline const Name kSuperhero = "Superhero";
    static inline const Name kMovementMultiplier = "Movement Multiplier";
    static inline const Name kServiceSpeed = "ServiceSpeed";

    Ref<NavMeshAgent> agent;        // starts disabled
    Template playerGraphicsPrefab;  // carries a PlayerGraphics
    Ref<ParticleSystem> moneyParticleSystem;
    Ref<ParticleSystem> moneyPickUpParticleSystem;
    Ref<ParticleSystem> stepParticleSystem;
    Ref<PathLine> pathtracker;

    int currentZoneID = 0;     // of the zone trigger it stands in, or 0
    bool isServicing = false;  // treating a patient

    static PlayerBehavior* Of(const Collider& collider);  // null unless it is the player's

    void Initialise();
    void RecalculateSpeed();
    void RecalculateStrength();
    void EnableSuperhero();
    void SpeedBikeRewardedAdSuccess();
    void SpeedBikeEnded();
    void EnableTypeAnimation() { SetTypingWeight(1); }
    void DisableTypeAnimation() { SetTypingWeight(0); }
    void SetGraphicsState(bool state);
    void Warp(const Object& destination);
    void SetKeptOnFloor(bool kept);  // off while the intro moves it through the ambulance

    void ShowPath(Object& target);
    void HidePath();

    void PlayMoneyPickUpParticle();
    void PlayMoneyShower(int replays);  // the same, that many times at random over the next second
    void LeftFootParticle();
    void RightFootParticle();

    PlayerGraphics& Graphics() const { return *playerGraphics; }

    // The model is raised off the floor and the camera looks down at a slant, so his feet are drawn over a spot of
    // floor beyond the one he stands on. Pads and rings take him there, where a player sees him stand: their triggers
    // are as large as they are drawn, and his body reaches further than his drawn feet, so a pad asks this as well.
    Vec3 DrawnFeet() const;
    bool StandsIn(const Collider& floorShape) const;  // a box or a sphere on the floor, taken as upright
    Animator& GetAnimator() const;
    Object& CameraTarget() const { return *cameraTarget; }
    Object& StorageTransform() const { return *carried.container; }
    bool IsSteered() const;  // the joystick is pushed far enough to move it
    bool IsRunning() const { return isRunning; }
    bool IsOnSpeedBike() const { return onSpeedBike; }
    float Speed() const { return speed; }
    float MaxSpeed() const { return maxSpeed; }

    // Carrying.
    const CarriedStack& Carried() const { return carried; }
    bool HasFreeSpace() const { return carried.Count() < maxItemsAmount; }
    bool HasItem(Item::Type itemType) const { return carried.Has(itemType); }
    ItemStorageCase* PickItem(Item::Type itemType, Vec3 itemPosition);
    void RemoveItem(Item::Type itemType);
    void RemoveItems(bool disableHands) { carried.RemoveAll(disableHands); }
    static void DropItems() { Instance().RemoveItems(true); }
    static void SpawnMaxText() { Instance().SpawnNotice("MAX"); }
    static void SpawnNoneText() { Instance().SpawnNotice("EMPTY"); }

    // Paying.
    void SetPurchaseObject(IPurchaseObject& target, bool isFree = false) { payment.Begin(*this, target, isFree); }
    void ResetPurchaseObject(const IPurchaseObject& target) { payment.End(target); }
    IPurchaseObject* ActivePurchaseObject() const { return payment.Target(); }

private:
    void OnUpdate() override;
    void Steer();
    void GiveWayToVips();  // that walk into him while he stands

    void SetGraphics(const Template& graphics);
    void SetRunning(bool running);
    void SetMaxSpeed(float factor);
    void RaiseModel(float height);
    void SetTypingWeight(float weight);
    void PlayStep(const Object* foot);
    void ReplayDueMoney();
    void SpawnNotice(const char* text);

    Ref<PlayerGraphics> playerGraphics;
    Ref<FloatingJoystick> joystick;
    Ref<Object> cameraTarget;
    CarriedStack carried;
    Payment payment;

    float speed = 0;
    float maxSpeed = 0;
    int maxItemsAmount = 0;
    double nextNoticeTime = 0;
    std::vector<double> moneyReplays;  // when the money particle plays again, latest first
    bool isRunning = false;
    bool isSuperhero = false;
    bool onSpeedBike = false;
    bool isKeptOnFloor = true;
};

}  // namespace wardsim
