/*
 * Brings a level up and hands out its pooled objects. Initialise builds the pools, sets the shared
 * timings and loads the scene that the save names. When that scene's Level starts, it calls
 * OnLevelCreated, which restores the save, creates the player and begins the intro or normal play.
 * The static spawn and create methods take from the pools through one helper, so Initialise has to
 * run before them.
 */
#include "world/LevelController.h"

#include "core/CameraController.h"
#include "core/GameEvents.h"
#include "core/SaveController.h"
#include "core/TutorialProgress.h"
#include "core/UIController.h"
#include "core/UpgradesController.h"
#include "core/WaitingIndicatorBehaviour.h"
#include "operations/patients/AnimalsDatabase.h"
#include "operations/patients/VisitorBehaviour.h"
#include "operations/staff/NurseBehaviour.h"
#include "platform/base/Random.h"
#include "platform/navigation/NavMeshRebuilder.h"
#include "platform/scene/Scenes.h"
#include "player/PlayerBehavior.h"
#include "world/Level.h"
#include "world/LevelSave.h"
#include "world/PurchaseAreaAdTrigger.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr Vec3 kPlayerWaitingPlace{0, 0, 50};  // out of sight, until the intro needs it
constexpr Vec3 kPatientFacing{0, 180, 0};
constexpr int kPatientsAtStart = 3;

PerRun<Event<Level&>> onLevelLoaded;

Pool PatientPool(Name name, const std::vector<Template>& templates) {
    Pool::Settings settings{.name = name, .initialSize = kPatientsAtStart};
    for (const Template& source : templates) settings.variants.push_back({source});
    return Pool(std::move(settings));
}

// Placed before it is activated, so that its agent and triggers start from there.
template <class T>
T& TakePlaced(Pool& pool, Vec3 position = {}, Vec3 eulerAngles = {}) {
    Object& object = pool.TakeInactive();
    object.SetPose(position, Euler(eulerAngles));
    // Set on each take, so that a scale left by an earlier use does not carry over.
    object.SetLocalScale(1);
    object.SetActive(true);
    return object.Get<T>();
}

// Any of these three stages brings the intro, so a level that starts at OpenShop still plays it.
bool StartsWithIntro(TutorialStage stage) {
    return stage == TutorialStage::GotoPickMoney || stage == TutorialStage::PickMoney ||
           stage == TutorialStage::OpenShop;
}

}  // namespace

const LevelData& LevelsDatabase::GetLevelByIndex(int index) const {
    // With three levels, 0 to 2 are used as they are, while -1 or 3 draws one. The draw is made
    // anew on each call, so two calls with 3 may give different levels. The list must not be
    // empty.
    return index >= 0 && index < std::ssize(levels) ? levels[index] : Random::Rules().Pick(levels);
}

void LevelController::Initialise() {
    // Comes first because the static methods reach the controller through Instance().
    BecomeInstance();
    CreatePools();

    UpgradesEventsHandler::OnUpgraded().Add(*this, [this](UpgradeType type, BaseUpgrade&) {
        if (type == UpgradeType::PlayerPickUpTime) RecalculatePickUpSpeed();
        if (type == UpgradeType::NurseSpeed) {
            RecalculateNurseSpeed();
            // An upgrade can arrive before a level has started. Nothing is missed then, as
            // OnLevelCreated recalculates the nurses itself.
            if (currentLevel) currentLevel->RecalculateNurses();
        }
    });
    RecalculatePickUpSpeed();
    RecalculateNurseSpeed();

    // Has to be fetched before LoadLevel, which writes the level id into it.
    levelSaveData = SaveController::GetSaveObject<LevelSave>(LevelSave::kKey);
    LoadLevel(levelSaveData->currentLevelID);
    Invoke(3, [this] { CheckRegistrationSpeed(); });
}

void LevelController::CreatePools() {
    // Template and pool share an index, which CreatePurchaseZone gets by casting the PadKind.
    for (size_t kind = 0; kind < padPools.size(); kind++) padPools[kind] = Pool({.source = padTemplates[kind]});
    purchaseAreaAdTriggerPool = Pool({.source = purchaseAreaAdTriggerObject});
    waitingIndicatorPool = Pool({.source = waitingIndicatorObject});

    animalsDatabase->Initialise();
    visitorPool = PatientPool("Visitor", animalsDatabase->visitorPrefabs);
    vipPool = PatientPool("VIP", animalsDatabase->vipPrefabs);
    nursePool = Pool({.name = "Nurse", .source = nursePrefabObject});
    shopKeeperPool = Pool({.name = "ShopKeeper", .source = shopKeeperPrefab});
}

void LevelController::LoadLevel(int levelId) {
    levelSaveData->currentLevelID = levelId;
    // Additive mode keeps the scenes already loaded. The work goes on in OnLevelCreated, once the
    // new scene's Level starts.
    Scenes::Load(levelsDatabase.GetLevelByIndex(levelId).levelName, Scenes::Mode::Additive);
}

void LevelController::OnLevelCreated(Level& level) {
    LevelController& self = Instance();
    // Set before the restore, since listeners to hospitalRestored may reach the level through
    // CurrentLevel or GetZone.
    self.currentLevel = level;
    level.OnLevelLoaded(*self.levelSaveData);

    Object& playerObject = self.playerPrefabObject.Instantiate();
    playerObject.SetPosition(kPlayerWaitingPlace);
    PlayerBehavior& player = playerObject.Get<PlayerBehavior>();
    player.Initialise();

    level.InitialisePlayer();
    // Runs after the save has been applied, so it works from the restored zones.
    level.RecalculateNurses();

    if (StartsWithIntro(TutorialProgress::Stage())) {
        Happened().introStarted();
        // The player is still at the waiting place, so the camera follows the ambulance instead.
        CameraController::SetMainTarget(*level.ambulance);
        level.MoveAmbulance(player);
    } else {
        playerObject.SetPosition(level.spawnPoint->Position());
        CameraController::SetMainTarget(player.CameraTarget());
        player.EnableSuperhero();
        level.InitializeLevelTutorial();
    }

    // Comes last, so that the mesh is built from the restored hospital and listeners hear of the
    // level only when staff and patients can find their way. The callback holds the level by
    // reference, so the level has to outlive the rebuild.
    NavMeshRebuilder::Rebuild(level, [&level] { OnLevelLoaded()(level); });
}

// The instance is looked up first, so this also gives null before the controller exists.
Level* LevelController::CurrentLevel() { return FindInstance() ? Instance().currentLevel.Get() : nullptr; }

Event<Level&>& LevelController::OnLevelLoaded() { return *onLevelLoaded; }

// Needs a started level, and throws for an id beyond its zones.
Zone& LevelController::GetZone(int id) { return *Instance().currentLevel->zones.at(id); }

Zone& LevelController::Lobby() { return GetZone(Zone::kLobby); }

void LevelController::RecalculatePickUpSpeed() {
    // One upgrade stage supplies all three durations, so they change together.
    const PickUpSpeedStage& stage =
        UpgradesController::GetUpgrade<PickUpSpeedUpgrade>(UpgradeType::PlayerPickUpTime)->GetCurrentStage();
    itemPickUpDuration = stage.itemPickUpDuration;
    serviceDuration = stage.serviceDuration;
    registerDuration = stage.registerDuration;
}

VisitorBehaviour& LevelController::SpawnVisitor() {
    return TakePlaced<VisitorBehaviour>(Instance().visitorPool, {}, kPatientFacing);
}

VisitorBehaviour& LevelController::SpawnVIP() {
    return TakePlaced<VisitorBehaviour>(Instance().vipPool, {}, kPatientFacing);
}

NurseBehaviour& LevelController::SpawnNurse(Vec3 position, Vec3 eulerAngles) {
    return TakePlaced<NurseBehaviour>(Instance().nursePool, position, eulerAngles);
}

NurseBehaviour& LevelController::SpawnShopKeeper(Vec3 position, Vec3 eulerAngles) {
    // The shopkeeper has a pool of its own but is still a NurseBehaviour, so its template has to
    // carry that component.
    return TakePlaced<NurseBehaviour>(Instance().shopKeeperPool, position, eulerAngles);
}

PurchaseAreaBehaviour& LevelController::CreatePurchaseZone(PadKind kind) {
    // The index is not checked, so the kind must be below kPadKindCount.
    return TakePlaced<PurchaseAreaBehaviour>(Instance().padPools[static_cast<size_t>(kind)]);
}

PurchaseAreaAdTrigger& LevelController::CreatePurchaseAreaAdTrigger() {
    return TakePlaced<PurchaseAreaAdTrigger>(Instance().purchaseAreaAdTriggerPool);
}

WaitingIndicatorBehaviour& LevelController::CreateWaitingIndicator(Vec3 position) {
    return TakePlaced<WaitingIndicatorBehaviour>(Instance().waitingIndicatorPool, position);
}

}  // namespace wardsim
