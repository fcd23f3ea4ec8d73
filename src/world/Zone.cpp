#include "world/Zone.h"

#include <fmt/core.h>

#include "core/CurrenciesHelper.h"
#include "core/SaveController.h"
#include "core/Sounds.h"
#include "core/UIController.h"
#include "interface/UIGame.h"
#include "interface/tutorial/LevelTutorialBehaviour.h"
#include "interface/tutorial/TutorialController.h"
#include "operations/patients/AnimalSpawner.h"
#include "operations/staff/NurseZoneSettings.h"
#include "operations/staff/SecretaryBehaviour.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "operations/stations/DispenserBehaviour.h"
#include "operations/stations/DispenserBuilding.h"
#include "operations/stations/RegistrationCounterBehaviour.h"
#include "operations/stations/RoomBehaviour.h"
#include "operations/stations/RoomZoneBehaviour.h"
#include "operations/stations/ServiceBehavior.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "operations/stations/TucShopBehaviour.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/PerRun.h"
#include "platform/physics/Collider.h"
#include "platform/time/TweenService.h"
#include "player/PlayerBehavior.h"
#include "services/Analytics.h"
#include "world/Area.h"
#include "world/EnvironmentSwitches.h"
#include "world/Fanfare.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/LevelUpManager.h"
#include "world/OpenDispensers.h"
#include "world/PhysicsDoorBehaviour.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/ZoneOpenAnimation.h"

namespace wardsim {
namespace {

PerRun<Event<>> openedZones;

}  // namespace

Zone::Zone() : nurseZoneSettings(std::make_unique<NurseZoneSettings>()) {}

Zone::~Zone() = default;

Event<>& Zone::OpenedZones() { return *openedZones; }

SecretaryInteractionZone* Zone::Upgrade() const {
    return secretaryBehaviour ? secretaryBehaviour->secretaryInteractionZone.Get() : nullptr;
}

bool Zone::HasOpenedChair() const { return serviceArea && serviceArea->ChairsOpened() > 0; }

void Zone::Initialise() {
    SetUpgradedNurseSpeed();  // before any nurse is spawned, who takes it at once
    if (auto* animation = GetObject().Find<ZoneOpenAnimation>()) animation->OnZoneInitialised(*this);
    if (IsInUse()) {
        InitialiseOpen();
    } else if (isUnlocked) {
        Unlock();
    } else {
        Lock();
    }
}

void Zone::InitialiseOpen() {
    OpenedZones()();
    for (const Ref<DispenserBuilding>& dispenser : dispensers) dispenser->Initialise();
    if (allDispensers) allDispensers->Initialise(*this);
    if (shop) shop->Initialise();
    InitialisePatientStations();
    if (counter) counter->Initialise(/*openingAnimation=*/false);
    InitialiseStaffAndEntrance();
    totalNumberOfNurses = static_cast<int>(nurseZoneSettings->nurseSettings.size());
    if (Progression::Current().SwitchesScenery(id)) EnableAndDisableObjects();
    waitingCustomersAmount = 0;
    waitingCustomers.clear();
    OpenCurtains();
}

void Zone::InitialisePatientStations() {
    if (animalSpawner) animalSpawner->Initialise(*this);
    if (roomZones) roomZones->Initialise(*this);
    if (serviceArea) serviceArea->Initialise(*this);
}

void Zone::InitialiseStaffAndEntrance() {
    if (secretaryBehaviour) InitialiseDesk();
    if (!std::exchange(hasSpawnedStaff, true)) nurseZoneSettings->Initialise(*this);
    SetActiveIfPresent(levelUnlockZone, false);
    if (physicsDoorBehaviour) AfterOneFrame([this] { physicsDoorBehaviour->SetState(true); });
}

void Zone::InitialiseDesk() {
    secretaryBehaviour->Initialise(*this);
    if (id <= Progression::Current().tutorialRoom) {  // the tutorial offers these desks
        TutorialController::OnMainUpgradeArea();
        return;
    }
    SecretaryInteractionZone& desk = *Upgrade();
    desk.SetBlockState(false);
    if (!desk.isOpened) desk.CreatePurchaseZone(/*animation=*/true);
}

void Zone::Lock() {
    if (PurchaseAreaBehaviour* own = Pad()) own->SetBlockState(true, /*isZonePurchaser=*/true);
}

void Zone::Unlock() {
    isUnlocked = true;
    if (PurchaseAreaBehaviour* own = Pad()) {
        own->SetBlockState(false, /*isZonePurchaser=*/true);
        if (id == Progression::Current().gatedZone) {
            own->GetObject().SetLocalScale(0);
            TweenService::Scale(own->GetObject(), 1.0f, 0.75f).SetEase(Ease::ElasticOut);
        }
    }
    if (id > Progression::Current().fixedCashRewardUpTo) LevelController::CurrentLevel()->currentUnlockingZone = this;
    SaveController::MarkAsSaveIsRequired();
    OpenCurtains();
}

void Zone::CreatePurchaseZone(const Object& zoneTransform) {
    if (Pad()) return;
    PurchaseAreaBehaviour& taken = TakePad(PadKind::Zone);
    taken.GetObject().SetPose(zoneTransform.Position(), kNoRotation);
    taken.Initialise(*this, /*blockState=*/false, closedColor, /*isAdAllowed=*/false);
    taken.SetBlockState(false, /*isZonePurchaser=*/true);
}

void Zone::OpenPurchaseAreaZone(int zoneId) {
    if (zoneId == kLobby) {
        for (const ZonePurchaseCase& purchase : zonePurchaseCases) {
            Zone* linked = purchase.linkedZone;
            if (!linked || linked->IsInUse()) continue;
            linked->CreatePurchaseZone(*purchase.zonePurchaseTransform);
            if (!linked->isUnlocked) linked->Lock();
        }
        return;
    }

    if (zonePurchaseCases.empty()) return;
    const ZonePurchaseCase& next = zonePurchaseCases.front();
    if (!Progression::Current().LeadsToWing(zoneId)) {
        if (next.linkedZone) Area::UnlockZone(*next.linkedZone);
    } else if (next.linkedArea && !next.linkedArea->isOpened && !UIController::GamePage().IsLevelUpPopupShown()) {
        next.linkedArea->Unlock();
    }
}

void Zone::CallArrowOnRestart() {
    Zone* linked = zonePurchaseCases.empty() ? nullptr : zonePurchaseCases.front().linkedZone.Get();
    if (linked && !linked->IsInUse() && linked->isUnlocked) TutorialController::OnZoneUnlockArrow(*linked);
}

void Zone::OnPurchaseCompleted() {
    PlayerBehavior& player = PlayerBehavior::Instance();
    if (LevelTutorialBehaviour* tutorial = LevelController::CurrentLevel()->levelTutorialBehaviour)
        tutorial->HideArrows();

    ActivateWithAnimation();
    LevelUpManager::Current().UpdateCurrentStars(starsGrantedAmount, /*doStarsAnimation=*/true);
    if (Progression::Current().SwitchesScenery(id)) EnableAndDisableObjects();
    Fanfare::Haptic();
    SoundPlayer::PlaySound(Sounds::kLocationOpen);
    Fanfare::Confetti(player.Position());

    TutorialController::OnZoneUnlockArrow(*this);
    ReleasePad(/*animation=*/false);
    player.HidePath();
    SaveController::MarkAsSaveIsRequired();
}

void Zone::ActivateWithAnimation() {
    if (isActivated) return;
    Activate();
    Fanfare::RebuildMesh();
    Analytics::LogEvent(fmt::format("Zone_{}_Start", id));
    Analytics::SendCustomEvent("Zone_Start", fmt::format("Zone={};", id));
    Analytics::SendProgressionEvent(Analytics::Progression::Started, "Zone", std::to_string(id));
}

void Zone::Activate() {
    if (std::exchange(isActivated, true)) return;
    isOpened = true;
    OpenedZones()();
    for (const Ref<DispenserBuilding>& dispenser : dispensers) dispenser->Initialise();
    InitialisePatientStations();
    InitialiseStaffAndEntrance();
    if (auto* animation = GetObject().Find<ZoneOpenAnimation>()) animation->OnZoneOpened();
}

void Zone::EnableAndDisableObjects() {
    wardsim::SetActive(onPurchaseEnableObjects, true);
    wardsim::SetActive(onPurchaseDisableObjects, false);
}

void Zone::OpenCurtains() {
    After(id == Progression::Current().tutorialRoom ? 1.5f : 0.5f, [this] { wardsim::SetActive(curtains, true); });
}

void Zone::CheckLobbyCorridorBlockers() {
    const LobbyCorridorBlocker* corridor = LevelController::CurrentLevel()->lobbyCorridorBlocker;
    const int index = Progression::Current().CorridorBlocker(id);
    if (!corridor || index < 0 || (!isOpened && !isUnlocked)) return;
    Object& blocker = *corridor->corridorBlockers.at(index);
    if (auto* collider = blocker.Find<Collider>()) collider->isTrigger = true;
    blocker.SetActive(false);
}

void Zone::OnMoneyAdded(int amount, bool byStaff) { moneyStackBehaviour->AddMoney(amount, byStaff); }

// The stations whose piles the collect-all offers take.
template <class Callback>
void Zone::ForEachEarner(Callback visit) const {
    if (serviceArea) {
        for (const Station* chair : serviceArea->serviceChairBehaviours) {
            if (chair->isOpened) visit(*chair);
        }
    }
    if (counter) visit(*counter);
    if (shop) visit(*shop);
}

int Zone::CollectedMoney() const {
    int64_t total = 0;
    ForEachEarner([&](const Station& station) { total += station.moneyStackAmount; });
    if (roomZones) {
        for (const RoomBehaviour* room : roomZones->roomBehaviours)
            total += room->isOpened ? room->moneyStackAmount : 0;
    }
    return CurrenciesHelper::Saturate(total);
}

void Zone::ForEachMoneyStack(const Function<void(MoneyStackBehaviour&)>& visit) const {
    ForEachEarner([&](const Station& station) {
        if (station.moneyStackBehaviour) visit(*station.moneyStackBehaviour);
    });
}

void Zone::PickAllMoney() const {
    ForEachMoneyStack([](MoneyStackBehaviour& pile) { pile.PickMoney(); });
}

std::vector<MoneyStackBehaviour*> Zone::GetAllMoneyStacks() const {
    std::vector<MoneyStackBehaviour*> piles;
    ForEachMoneyStack([&](MoneyStackBehaviour& pile) { piles.push_back(&pile); });
    return piles;
}

void Zone::Load(const ZoneSave& save) {
    LoadPurchase(save);
    isUnlocked = save.isUnlocked;
    if (serviceArea) serviceArea->Load(save.serviceZone);
    if (roomZones) roomZones->Load(save.roomZone);
    if (shop) shop->Load(save.shopSave);
    if (counter) counter->Load(save.counterSave);
    if (allDispensers) allDispensers->Load(save.allDispensers);
    if (washMachine) washMachine->Load(save.machineSave);
    if (SecretaryInteractionZone* desk = Upgrade()) desk->Load(save.upgradeArea);
    nurseZoneSettings->Load(save.nurseSettings);
}

ZoneSave Zone::Save() const {
    ZoneSave save{
        .id = id, .placedCurrencyAmount = placedCurrencyAmount, .isOpened = isOpened, .isUnlocked = isUnlocked};
    if (serviceArea) save.serviceZone = serviceArea->Save();
    if (roomZones) save.roomZone = roomZones->Save();
    if (shop) save.shopSave = shop->Save();
    if (counter) save.counterSave = counter->Save();
    if (allDispensers) save.allDispensers = allDispensers->Save();
    if (washMachine) save.machineSave = washMachine->Save();
    if (const SecretaryInteractionZone* desk = Upgrade()) save.upgradeArea = desk->Save();
    save.nurseSettings = nurseZoneSettings->Save();
    return save;
}

}  // namespace wardsim
