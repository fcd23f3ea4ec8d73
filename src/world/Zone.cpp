/*
 * Takes a zone from locked, through for sale, to open, and moves its state to and from the save.
 * Load restores the flags, then Initialise picks the state from them. A purchase during play
 * arrives at OnPurchaseCompleted, which opens the zone through ActivateWithAnimation and Activate,
 * grants the stars and gives up the pad. Both ways of opening share the steps that start patient
 * stations, staff and entrance. A zone also hands out the pads of the zones linked to it, and adds
 * up or collects its stations' piles.
 */
#include "world/Zone.h"

#include <fmt/core.h>

#include "core/CurrenciesHelper.h"
#include "core/GameEvents.h"
#include "core/SaveController.h"
#include "core/Sounds.h"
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
#include "platform/base/Log.h"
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

// Defined here, where NurseZoneSettings is complete: the unique_ptr has to delete it, and the
// header only declares the class.
Zone::~Zone() = default;

Event<>& Zone::OpenedZones() { return *openedZones; }

Zone::Parts& Zone::Build() {
    // A late call is logged but not refused; the caller still gets the parts.
    if (hasInitialised) Log::Error("Zone {} was changed after it had started", parts.id);
    return parts;
}

// Null for a zone without a secretary, or whose secretary has no desk.
SecretaryInteractionZone* Zone::Upgrade() const {
    return parts.secretaryBehaviour ? parts.secretaryBehaviour->secretaryInteractionZone.Get() : nullptr;
}

bool Zone::HasOpenedChair() const { return parts.serviceArea && parts.serviceArea->ChairsOpened() > 0; }

void Zone::Initialise() {
    hasInitialised = true;
    SetUpgradedNurseSpeed();  // before any nurse is spawned, who takes it at once
    if (auto* animation = GetObject().Find<ZoneOpenAnimation>()) animation->OnZoneInitialised(*this);
    // Being in use is tested first, because an opened zone can still have isUnlocked set from the
    // time it was for sale and would otherwise be offered again.
    if (IsInUse()) {
        InitialiseOpen();
    } else if (isUnlocked) {
        Unlock();
    } else {
        Lock();
    }
}

// For a zone that is already open when it initialises; Activate serves one that opens during play.
// Of the two, only this one starts allDispensers, the shop and the counter, and resets the waiting
// list.
void Zone::InitialiseOpen() {
    OpenedZones()();
    for (const Ref<DispenserBuilding>& dispenser : parts.dispensers) dispenser->Initialise();
    if (parts.allDispensers) parts.allDispensers->Initialise(*this);
    if (parts.shop) parts.shop->Initialise();
    InitialisePatientStations();
    if (parts.counter) parts.counter->Initialise(/*openingAnimation=*/false);
    InitialiseStaffAndEntrance();
    parts.totalNumberOfNurses = static_cast<int>(nurseZoneSettings->nurseSettings.size());
    if (Progression::Current().SwitchesScenery(parts.id)) EnableAndDisableObjects();
    waitingCustomersAmount = 0;
    waitingCustomers.clear();
    OpenCurtains();
}

void Zone::InitialisePatientStations() {
    if (parts.animalSpawner) parts.animalSpawner->Initialise(*this);
    if (parts.roomZones) parts.roomZones->Initialise(*this);
    if (parts.serviceArea) parts.serviceArea->Initialise(*this);
}

void Zone::InitialiseStaffAndEntrance() {
    if (parts.secretaryBehaviour) InitialiseDesk();
    // std::exchange sets the flag and returns its old value, so the roster is initialised on the
    // first pass only, although a repeated Initialise comes through here again.
    if (!std::exchange(hasSpawnedStaff, true)) nurseZoneSettings->Initialise(*this);
    SetActiveIfPresent(parts.levelUnlockZone, false);
    if (parts.physicsDoorBehaviour) AfterOneFrame([this] { parts.physicsDoorBehaviour->SetState(true); });
}

void Zone::InitialiseDesk() {
    parts.secretaryBehaviour->Initialise(*this);
    // The comparison includes the tutorial room itself: if its id were 1, the desks of zones 0 and
    // 1 would only be announced, and the desk of zone 2 would be unblocked and given a pad here
    // unless already opened.
    if (parts.id <= Progression::Current().tutorialRoom) {  // the tutorial offers these desks
        Happened().deskAwaitsOffer(*this);
        return;
    }
    // The dereference relies on the caller having found a secretary, and on that secretary having
    // its interaction zone.
    SecretaryInteractionZone& desk = *Upgrade();
    desk.SetBlockState(false);
    if (!desk.IsOpened()) desk.CreatePurchaseZone(/*animation=*/true);
}

// Only blocks the pad, if there is one. isUnlocked is left alone.
void Zone::Lock() {
    if (PurchaseAreaBehaviour* own = Pad()) own->SetBlockState(true, /*isZonePurchaser=*/true);
}

// Also run by Initialise for a zone saved as unlocked, so it has to bear repeating.
void Zone::Unlock() {
    isUnlocked = true;
    if (PurchaseAreaBehaviour* own = Pad()) {
        own->SetBlockState(false, /*isZonePurchaser=*/true);
        if (parts.id == Progression::Current().gatedZone) {
            // The gated zone's pad springs from nothing to full size in 0.75 seconds.
            own->GetObject().SetLocalScale(0);
            TweenService::Scale(own->GetObject(), 1.0f, 0.75f).SetEase(Ease::ElasticOut);
        }
    }
    // The bound is exclusive: if it were 3, zone 3 would leave currentUnlockingZone as it was and
    // zone 4 would become it.
    if (parts.id > Progression::Current().fixedCashRewardUpTo)
        LevelController::CurrentLevel()->currentUnlockingZone = this;
    SaveController::MarkAsSaveIsRequired();
    OpenCurtains();
}

void Zone::CreatePurchaseZone(const Object& zoneTransform) {
    // One pad at a time: a repeated offer leaves the existing pad where it is.
    if (Pad()) return;
    PurchaseAreaBehaviour& taken = TakePad(PadKind::Zone);
    taken.GetObject().SetPose(zoneTransform.Position(), kNoRotation);
    taken.Initialise(*this, /*blockState=*/false, parts.closedColor, /*isAdAllowed=*/false);
    taken.SetBlockState(false, /*isZonePurchaser=*/true);
}

// The lobby offers every linked zone that is not yet in use. For another id only the first
// purchase case counts, and it leads either to a zone or, where the id leads to a wing, to an
// area.
void Zone::OpenPurchaseAreaZone(int zoneId) {
    if (zoneId == kLobby) {
        for (const ZonePurchaseCase& purchase : parts.zonePurchaseCases) {
            Zone* linked = purchase.linkedZone;
            if (!linked || linked->IsInUse()) continue;
            linked->CreatePurchaseZone(*purchase.zonePurchaseTransform);
            // CreatePurchaseZone leaves a new pad unblocked, so the pad of a zone that is not yet
            // for sale is blocked again.
            if (!linked->isUnlocked) linked->Lock();
        }
        return;
    }

    // front() on an empty vector is undefined, hence the early return.
    if (parts.zonePurchaseCases.empty()) return;
    const ZonePurchaseCase& next = parts.zonePurchaseCases.front();
    if (!Progression::Current().LeadsToWing(zoneId)) {
        if (next.linkedZone) Area::UnlockZone(*next.linkedZone);
    } else if (next.linkedArea && !next.linkedArea->IsOpened() && !LevelUpManager::Current().IsPopupShown()) {
        // An area that is open already is left alone, and nothing is unlocked while the level-up
        // popup is showing; a later call has to do it.
        next.linkedArea->Unlock();
    }
}

void Zone::CallArrowOnRestart() {
    Zone* linked = parts.zonePurchaseCases.empty() ? nullptr : parts.zonePurchaseCases.front().linkedZone.Get();
    // Announces the first linked zone again, but only while it is actually for sale: unlocked and
    // not in use.
    if (linked && !linked->IsInUse() && linked->isUnlocked) Happened().zoneSaleChanged(*linked);
}

void Zone::OnPurchaseCompleted() {
    PlayerBehavior& player = PlayerBehavior::Instance();
    // Listeners to zoneBought run before the zone is activated, those to purchaseCompleted after
    // its stations and staff have been started. Moving either event changes what they find.
    Happened().zoneBought(*this);

    ActivateWithAnimation();
    LevelUpManager::Current().UpdateCurrentStars(parts.starsGrantedAmount, /*doStarsAnimation=*/true);
    if (Progression::Current().SwitchesScenery(parts.id)) EnableAndDisableObjects();
    Happened().purchaseCompleted(*this);
    SoundPlayer::PlaySound(Sounds::kLocationOpen);
    Fanfare::Confetti(player.Position());

    // Raised while the zone still holds its pad, which is released on the next line.
    Happened().zoneSaleChanged(*this);
    ReleasePad(/*animation=*/false);
    player.HidePath();
    SaveController::MarkAsSaveIsRequired();
}

void Zone::ActivateWithAnimation() {
    // Activate has the same guard but returns silently, so without this test a second call would
    // rebuild the mesh and report the start again.
    if (isActivated) return;
    Activate();
    Fanfare::RebuildMesh();
    Analytics::LogEvent(fmt::format("Zone_{}_Start", parts.id));
    Analytics::SendCustomEvent("Zone_Start", fmt::format("Zone={};", parts.id));
    Analytics::SendProgressionEvent(Analytics::Progression::Started, "Zone", std::to_string(parts.id));
}

void Zone::Activate() {
    if (std::exchange(isActivated, true)) return;
    // Set before the event, so that listeners already find the zone in use.
    isOpened = true;
    OpenedZones()();
    for (const Ref<DispenserBuilding>& dispenser : parts.dispensers) dispenser->Initialise();
    InitialisePatientStations();
    InitialiseStaffAndEntrance();
    if (auto* animation = GetObject().Find<ZoneOpenAnimation>()) animation->OnZoneOpened();
}

void Zone::EnableAndDisableObjects() {
    // The qualifier is needed: inside the class, plain SetActive finds the member function, which
    // hides the one that takes a list.
    wardsim::SetActive(parts.onPurchaseEnableObjects, true);
    wardsim::SetActive(parts.onPurchaseDisableObjects, false);
}

void Zone::OpenCurtains() {
    After(parts.id == Progression::Current().tutorialRoom ? 1.5f : 0.5f,
          [this] { wardsim::SetActive(parts.curtains, true); });
}

// Clears the way to a zone that is open or for sale. A negative index means that the zone has no
// blocker; one past the end of the list makes at() throw.
void Zone::CheckLobbyCorridorBlockers() {
    const LobbyCorridorBlocker* corridor = LevelController::CurrentLevel()->lobbyCorridorBlocker;
    const int index = Progression::Current().CorridorBlocker(parts.id);
    if (!corridor || index < 0 || (!isOpened && !isUnlocked)) return;
    Object& blocker = *corridor->corridorBlockers.at(index);
    if (auto* collider = blocker.Find<Collider>()) collider->isTrigger = true;
    blocker.SetActive(false);
}

void Zone::OnMoneyAdded(int amount, bool byStaff) { parts.moneyStackBehaviour->AddMoney(amount, byStaff); }

// The stations whose piles the collect-all offers take.
template <class Callback>
void Zone::ForEachEarner(Callback visit) const {
    // Chairs count only once opened, while the counter and the shop are visited whether open or
    // not.
    if (parts.serviceArea) {
        for (const Station* chair : parts.serviceArea->serviceChairBehaviours) {
            if (chair->IsOpened()) visit(*chair);
        }
    }
    if (parts.counter) visit(*parts.counter);
    if (parts.shop) visit(*parts.shop);
}

int Zone::CollectedMoney() const {
    // Summed in 64 bits, since two piles of 1,500,000,000 already exceed a 32-bit int, and
    // narrowed only at the end.
    int64_t total = 0;
    ForEachEarner([&](const Station& station) { total += station.moneyStackAmount; });
    // Opened rooms are added here but are not visited by ForEachEarner, so the total can be more
    // than PickAllMoney collects.
    if (parts.roomZones) {
        for (const RoomBehaviour* room : parts.roomZones->roomBehaviours)
            total += room->IsOpened() ? room->moneyStackAmount : 0;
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

// The pointers are borrowed; the piles stay with their stations.
std::vector<MoneyStackBehaviour*> Zone::GetAllMoneyStacks() const {
    std::vector<MoneyStackBehaviour*> piles;
    ForEachMoneyStack([&](MoneyStackBehaviour& pile) { piles.push_back(&pile); });
    return piles;
}

// Restores state without starting anything; Initialise acts on the flags afterwards. Each record
// goes only to a part that was built, so the parts must be in place first.
void Zone::Load(const ZoneSave& save) {
    LoadPurchase(save);
    isUnlocked = save.isUnlocked;
    if (parts.serviceArea) parts.serviceArea->Load(save.serviceZone);
    if (parts.roomZones) parts.roomZones->Load(save.roomZone);
    if (parts.shop) parts.shop->Load(save.shopSave);
    if (parts.counter) parts.counter->Load(save.counterSave);
    if (parts.allDispensers) parts.allDispensers->Load(save.allDispensers);
    if (parts.washMachine) parts.washMachine->Load(save.machineSave);
    if (SecretaryInteractionZone* desk = Upgrade()) desk->Load(save.upgradeArea);
    nurseZoneSettings->Load(save.nurseSettings);
}

ZoneSave Zone::Save() const {
    // Stores isOpened rather than IsInUse(), so being permanently open does not by itself mark a
    // zone as opened in the save.
    ZoneSave save{
        .id = parts.id, .placedCurrencyAmount = placedCurrencyAmount, .isOpened = isOpened, .isUnlocked = isUnlocked};
    // Mirrors Load part by part, so a part added to one needs its line in the other. An absent
    // part leaves its record at the defaults.
    if (parts.serviceArea) save.serviceZone = parts.serviceArea->Save();
    if (parts.roomZones) save.roomZone = parts.roomZones->Save();
    if (parts.shop) save.shopSave = parts.shop->Save();
    if (parts.counter) save.counterSave = parts.counter->Save();
    if (parts.allDispensers) save.allDispensers = parts.allDispensers->Save();
    if (parts.washMachine) save.machineSave = parts.washMachine->Save();
    if (const SecretaryInteractionZone* desk = Upgrade()) save.upgradeArea = desk->Save();
    save.nurseSettings = nurseZoneSettings->Save();
    return save;
}

}  // namespace wardsim
