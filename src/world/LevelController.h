// The game's access to its level: it loads the level scene, creates the player, and keeps the pools of pads, patients
// and staff and the timings that all staff share.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Singleton.h"
#include "world/PadKind.h"

namespace wardsim {

struct AnimalsDatabase;
class Level;
class LevelSave;
class NurseBehaviour;
class PurchaseAreaAdTrigger;
class PurchaseAreaBehaviour;
class VisitorBehaviour;
class WaitingIndicatorBehaviour;
class Zone;

struct LevelData {
    int id = 0;
    Name levelName;  // of its scene
};

struct LevelsDatabase {
    std::vector<LevelData> levels;

    const LevelData& GetLevelByIndex(int index) const;  // a random one for an index outside the list
};

class LevelController : public Singleton<LevelController> {
public:
    LevelsDatabase levelsDatabase;
    std::shared_ptr<AnimalsDatabase> animalsDatabase;
    std::array<Template, kPadKindCount> padTemplates;  // by PadKind
    Template purchaseAreaAdTriggerObject;
    Template playerPrefabObject;
    Template nursePrefabObject;
    Template shopKeeperPrefab;
    Template waitingIndicatorObject;

    void Initialise();
    void LoadLevel(int levelId);
    static void OnGameLoaded() {}
    static void OnLevelCreated(Level& level);

    static Level* CurrentLevel();           // null until the level has started
    static Event<Level&>& OnLevelLoaded();  // once the navigation mesh is built

    static Zone& GetZone(int id);  // of the current level
    static Zone& Lobby();

    static VisitorBehaviour& SpawnVisitor();
    static VisitorBehaviour& SpawnVIP();
    static NurseBehaviour& SpawnNurse(Vec3 position, Vec3 eulerAngles);
    static NurseBehaviour& SpawnShopKeeper(Vec3 position, Vec3 eulerAngles);
    static PurchaseAreaBehaviour& CreatePurchaseZone(PadKind kind);  // owners go through PurchaseObject::TakePad
    static PurchaseAreaAdTrigger& CreatePurchaseAreaAdTrigger();
    static WaitingIndicatorBehaviour& CreateWaitingIndicator(Vec3 position);

    // The player's, from the pick-up speed upgrade.
    static float ItemPickUpDuration() { return Instance().itemPickUpDuration; }
    static float ServiceDuration() { return Instance().serviceDuration; }
    static float RegisterDuration() { return Instance().registerDuration; }

    // The staff's.
    static constexpr float NurseServiceDuration() { return 3; }
    static constexpr int NurseItemPickUpQuantity() { return 2; }
    static constexpr float NurseItemPickUpDuration() { return 2; }
    static constexpr float NurseMovementSpeed() { return 4; }
    static constexpr float NurseAngularSpeed() { return 180; }
    static constexpr float NurseAcceleration() { return 6; }
    static constexpr float NurseBlendTreeMultiplier() { return 0.9f; }
    static constexpr float SellerDuration() { return 4; }
    static float StaffRegisterDuration() { return Instance().staffRegisterDuration; }

    void RecalculatePickUpSpeed();
    void RecalculateNurseSpeed() { staffRegisterDuration = 2; }
    void CheckRegistrationSpeed() { staffRegisterDuration = 1; }

private:
    void CreatePools();

    Ref<Level> currentLevel;
    LevelSave* levelSaveData = nullptr;

    std::array<Pool, kPadKindCount> padPools;
    Pool purchaseAreaAdTriggerPool;
    Pool waitingIndicatorPool;
    Pool visitorPool;
    Pool vipPool;
    Pool nursePool;
    Pool shopKeeperPool;

    float itemPickUpDuration = 0;
    float serviceDuration = 0;
    float registerDuration = 0;
    float staffRegisterDuration = 0;
};

}  // namespace wardsim
