// A section of the hospital: zone 0 is the lobby, the others are treatment rooms. It is locked, for sale or open, and
// owns its stations, queues and staff. Zone.cpp has its life and its record; ZoneRouting.cpp finds seats and patients
// and spawns staff.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Item.h"
#include "platform/scene/Event.h"
#include "world/Progression.h"
#include "world/PurchaseObject.h"

namespace wardsim {

class AnimalSpawner;
class Area;
struct ChairBehaviour;
class DispenserBehaviour;
class DispenserBuilding;
class LobbyStaffPurchaser;
class MoneyStackBehaviour;
class NurseBehaviour;
class NursePurchaseOnGround;
struct NurseSettings;
class NurseZoneSettings;
class OpenDispensers;
class PhysicsDoorBehaviour;
class QueueManager;
class RegistrationCounterBehaviour;
class RoomZoneBehaviour;
class SecretaryBehaviour;
class SecretaryInteractionZone;
class ServiceBehavior;
class ServiceChairBehaviour;
class ServiceProvider;
class TucShopBehaviour;
class VisitorBehaviour;
class Zone;

struct ZonePurchaseCase {
    Ref<Object> zonePurchaseTransform;  // where the linked zone's pad goes
    Ref<Zone> linkedZone;
    Ref<Area> linkedArea;
};

struct ZoneQueue {
    Item::Type serviceType = Item::Type::None;
    Ref<QueueManager> waitQueue;
};

class Zone : public PurchaseObject {
public:
    static constexpr int kLobby = Progression::kLobby;  // the other ids that the rules single out are the level's

    static constexpr float kDefaultNurseSpeed = 4.8f;

    Zone();
    ~Zone() override;

    // What the level's builder sets, as an editor would, before the level starts. Afterwards the zone owns it, and
    // others read it through the properties below.
    struct Parts {
        int id = 0;  // its index in Level::zones
        std::string zoneName;
        bool isPermanentOpened = false;
        int starsGrantedAmount = 0;
        int cashRewardAmountReference = 0;
        Color closedColor;        // the border of its own pad
        Color purchaseZoneColor;  // and of its stations' pads
        std::vector<ZonePurchaseCase> zonePurchaseCases;
        Ref<Zone> oppositeZone;

        // Stations. Each may be absent.
        std::vector<Ref<DispenserBuilding>> dispensers;
        Ref<DispenserBehaviour> washMachine;
        Ref<OpenDispensers> allDispensers;
        Ref<AnimalSpawner> animalSpawner;
        Ref<QueueManager> registrationQueue;
        Ref<QueueManager> hangerQueue;
        Ref<RegistrationCounterBehaviour> counter;
        Ref<TucShopBehaviour> shop;
        Ref<RoomZoneBehaviour> roomZones;
        Ref<ServiceBehavior> serviceArea;
        Ref<SecretaryBehaviour> secretaryBehaviour;
        Ref<MoneyStackBehaviour> moneyStackBehaviour;
        ZoneQueue serviceQueue;

        // Staff.
        int totalNumberOfNurses = 0;
        Ref<Object> nurseIdlePoint;  // idle staff stand about it, and face its way
        Vec2 nurseIdleZone{0};       // half-extents of the spread around a spawn point
        Ref<Object> demoWalkPoint;
        Ref<NursePurchaseOnGround> nursePurchaseOnGround;
        std::vector<Ref<LobbyStaffPurchaser>> lobbyStaffPurchasers;

        // Places and scenery.
        Ref<Object> vipWaitPosition;
        Ref<Object> specialVipWaitPosition;
        std::vector<Ref<Object>> cashSpawnAreas;
        std::vector<Ref<Object>> magnetSpawnArea;
        Ref<PhysicsDoorBehaviour> physicsDoorBehaviour;
        Ref<Object> levelUnlockZone;
        std::vector<Ref<Object>> onPurchaseEnableObjects;
        std::vector<Ref<Object>> onPurchaseDisableObjects;
        std::vector<Ref<Object>> curtains;
    };
    Parts& Build();  // for the level's builder; an error once the zone has initialised

    int Id() const { return parts.id; }
    const std::string& ZoneName() const { return parts.zoneName; }
    bool IsPermanentOpened() const { return parts.isPermanentOpened; }
    int StarsGrantedAmount() const { return parts.starsGrantedAmount; }
    int CashRewardAmountReference() const { return parts.cashRewardAmountReference; }
    Color ClosedColor() const { return parts.closedColor; }
    Color PurchaseZoneColor() const { return parts.purchaseZoneColor; }
    const std::vector<ZonePurchaseCase>& ZonePurchaseCases() const { return parts.zonePurchaseCases; }
    const Ref<Zone>& OppositeZone() const { return parts.oppositeZone; }
    const std::vector<Ref<DispenserBuilding>>& Dispensers() const { return parts.dispensers; }
    const Ref<DispenserBehaviour>& WashMachine() const { return parts.washMachine; }
    const Ref<OpenDispensers>& AllDispensers() const { return parts.allDispensers; }
    const Ref<AnimalSpawner>& Spawner() const { return parts.animalSpawner; }
    const Ref<QueueManager>& RegistrationQueue() const { return parts.registrationQueue; }
    const Ref<QueueManager>& HangerQueue() const { return parts.hangerQueue; }
    const Ref<RegistrationCounterBehaviour>& Counter() const { return parts.counter; }
    const Ref<TucShopBehaviour>& Shop() const { return parts.shop; }
    const Ref<RoomZoneBehaviour>& RoomZones() const { return parts.roomZones; }
    const Ref<ServiceBehavior>& ServiceArea() const { return parts.serviceArea; }
    const Ref<SecretaryBehaviour>& Secretary() const { return parts.secretaryBehaviour; }
    const Ref<MoneyStackBehaviour>& MoneyStack() const { return parts.moneyStackBehaviour; }
    const ZoneQueue& ServiceQueue() const { return parts.serviceQueue; }
    int TotalNumberOfNurses() const { return parts.totalNumberOfNurses; }
    const Ref<Object>& NurseIdlePoint() const { return parts.nurseIdlePoint; }
    Vec2 NurseIdleZone() const { return parts.nurseIdleZone; }
    const Ref<Object>& DemoWalkPoint() const { return parts.demoWalkPoint; }
    const Ref<NursePurchaseOnGround>& NursePad() const { return parts.nursePurchaseOnGround; }
    const std::vector<Ref<LobbyStaffPurchaser>>& LobbyStaffPurchasers() const { return parts.lobbyStaffPurchasers; }
    const Ref<Object>& VipWaitPosition() const { return parts.vipWaitPosition; }
    const Ref<Object>& SpecialVipWaitPosition() const { return parts.specialVipWaitPosition; }
    const std::vector<Ref<Object>>& CashSpawnAreas() const { return parts.cashSpawnAreas; }
    const std::vector<Ref<Object>>& MagnetSpawnArea() const { return parts.magnetSpawnArea; }
    const Ref<PhysicsDoorBehaviour>& Door() const { return parts.physicsDoorBehaviour; }
    const Ref<Object>& LevelUnlockZone() const { return parts.levelUnlockZone; }
    const std::vector<Ref<Object>>& OnPurchaseEnableObjects() const { return parts.onPurchaseEnableObjects; }
    const std::vector<Ref<Object>>& OnPurchaseDisableObjects() const { return parts.onPurchaseDisableObjects; }
    const std::vector<Ref<Object>>& Curtains() const { return parts.curtains; }
    NurseZoneSettings& Roster() const { return *nurseZoneSettings; }  // the staff roster

    // Written by the lobby's patients: those on its seats, longest wait first.
    std::vector<Ref<VisitorBehaviour>>& WaitingCustomers() { return waitingCustomers; }
    const std::vector<Ref<VisitorBehaviour>>& WaitingCustomers() const { return waitingCustomers; }
    void CountSpawnedPatient() { waitingCustomersAmount++; }
    bool MarkCalled() { return std::exchange(zoneCalled, true); }  // by the guidance; whether it had been already

    static Event<>& OpenedZones();  // whenever a zone initialises open, or opens

    void Initialise();  // at level start, and again when the building is bought
    void Lock() override;
    void Unlock() override;
    void CreatePurchaseZone(const Object& zoneTransform);
    void OpenPurchaseAreaZone(int zoneId);  // hands the player the next pads or area
    void CallArrowOnRestart();
    void OnPurchaseCompleted() override;
    void ActivateWithAnimation();
    void Activate();
    void EnableAndDisableObjects();
    void OpenCurtains();
    void CheckLobbyCorridorBlockers();

    bool IsLobby() const { return parts.id == kLobby; }
    bool IsInUse() const { return isOpened || parts.isPermanentOpened; }
    bool HasOpenedChair() const;
    SecretaryInteractionZone* Upgrade() const;  // the HR desk

    void OnMoneyAdded(int amount, bool byStaff);
    int CollectedMoney() const;
    void PickAllMoney() const;
    std::vector<MoneyStackBehaviour*> GetAllMoneyStacks() const;
    void ForEachMoneyStack(const Function<void(MoneyStackBehaviour&)>& visit) const;  // the same, with no list

    void Load(const ZoneSave& save);
    ZoneSave Save() const;

    // Random free places, or null. None of them reserves what it finds.
    ChairBehaviour* GetRandomWaitChair(bool roomZone, bool serviceZone) const;
    ChairBehaviour* GetRandomServiceChair() const;
    ChairBehaviour* GetRandomFreeRoom() const;
    bool CheckIfWaitingSeatHas() const { return !waitingCustomers.empty(); }

    void AddCustomer(ServiceChairBehaviour& chair);
    void RemoveCustomer(const ServiceChairBehaviour& chair);
    bool IfExists(const ServiceChairBehaviour& chair) const;
    const std::vector<Ref<ServiceChairBehaviour>>& FilledServiceChairs() const { return filledServiceChairs; }
    ServiceProvider* GetWaitingCustomerServiceArea();  // for a nurse; the patient counts as assigned from now on

    void AddTableCustomer(VisitorBehaviour& patient);
    void RemoveTableCustomer(const VisitorBehaviour& patient);
    bool HasRequiredItem() const;

    DispenserBuilding* GetDispenser(Item::Type itemType) const;
    bool IsDispenserAllowed(Item::Type itemType) const;

    const NurseSettings* GetNextNurseSettings() const;
    void UnlockNurse(bool isRegistrar);
    void UnlockNurse(bool isRegistrar, const Object& spawnObject);
    void SpawnNurse(bool isRegistrar);
    void SpawnNurse(bool isRegistrar, const Object& spawnObject);
    Vec3 GetNurseSpawnPosition(const Object& point) const;
    Vec3 GetFreeNurseIdlePosition(const NurseBehaviour* newcomer) const;  // clear of the other nurses, if it can be
    const std::vector<Ref<NurseBehaviour>>& ActiveNurses() const { return activeNurseBehaviours; }
    void RecalculateNurses();

    float ZoneNurseSpeed() const { return zoneNurseSpeed; }
    std::string NurseSpeedKey() const;
    void SetUpgradedNurseSpeed() { SetNurseSpeed(/*fromStart=*/true); }
    void SetNurseSpeed(bool fromStart);
    void SpeedUpNurse(float speed);
    void SetAllNurseSpeed(float speed);

private:
    void InitialiseOpen();
    void InitialiseDesk();
    void InitialisePatientStations();
    void InitialiseStaffAndEntrance();
    template <class Callback>
    void ForEachEarner(Callback visit) const;
    void AppointReceptionist(NurseBehaviour& nurse);

    Parts parts;
    const std::unique_ptr<NurseZoneSettings> nurseZoneSettings;  // never null
    std::vector<Ref<VisitorBehaviour>> waitingCustomers;
    int waitingCustomersAmount = 0;  // patients spawned
    bool zoneCalled = false;
    bool hasInitialised = false;

    std::vector<Ref<ServiceChairBehaviour>> filledServiceChairs;
    std::vector<Ref<VisitorBehaviour>> tableCustomersList;
    std::vector<Ref<NurseBehaviour>> activeNurseBehaviours;
    float zoneNurseSpeed = kDefaultNurseSpeed;
    bool isActivated = false;
    bool hasSpawnedStaff = false;
};

}  // namespace wardsim
