#include "interface/tutorial/LevelTutorialBehaviour.h"

#include <fmt/core.h>

#include <array>

#include "core/GameEvents.h"
#include "core/SaveController.h"
#include "core/UIController.h"
#include "interface/UIGame.h"
#include "interface/tutorial/TutorialArrowBehaviour.h"
#include "interface/tutorial/TutorialController.h"
#include "interface/tutorial/TutorialTexts.h"
#include "operations/patients/AnimalSpawner.h"
#include "operations/staff/LobbyStaffPrefKeys.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "operations/stations/DispenserBuilding.h"
#include "operations/stations/RegistrationCounterBehaviour.h"
#include "operations/stations/RoomBehaviour.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "operations/stations/ServiceProvider.h"
#include "operations/stations/TucShopBehaviour.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/navigation/NavMeshRebuilder.h"
#include "player/PickupSpawners.h"
#include "player/PlayerBehavior.h"
#include "world/Area.h"
#include "world/Level.h"
#include "world/OpenDispensers.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/PurchaseShop.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

using namespace TutorialTexts;
using enum TutorialStage;

constexpr float kArrowDisableDistance = 7;
constexpr float kSecondPatientDelay = 1.25f;
constexpr float kChairStepDelay = 2;
constexpr float kAutoSpawnDelay = 0.5f;

bool IsIn(TutorialStage stage) { return TutorialController::CurrentTutorialStage() == stage; }

// The stages that are played, in their order, in runs that each end with a purchase: the building, the desk, the
// machine, the changing room and the treatment chair. Of the last run only Done can be started from: ProvideService
// waits for a patient whom a start does not bring.
constexpr std::array kOrderOfPlay{GotoPickMoney, PickMoney,        OpenShop,         OpenCounter,
                                  OpenMachine,   OpenRoom,         SpawnTwoVisitors, PickClothes,
                                  DropClothes,   OpenServiceChair, ProvideService,   Done};
constexpr std::array kRunEnds{OpenShop, OpenCounter, OpenMachine, OpenRoom, OpenServiceChair, Done};

// Those that are never entered count as the last.
auto PlaceInPlay(TutorialStage stage) {
    return std::min(std::ranges::find(kOrderOfPlay, stage) - kOrderOfPlay.begin(), std::ssize(kOrderOfPlay) - 1);
}

auto RunOf(TutorialStage stage) {
    return std::ranges::find_if(kRunEnds,
                                [stage](TutorialStage end) { return PlaceInPlay(stage) <= PlaceInPlay(end); }) -
           kRunEnds.begin();
}

template <class Station>
void OfferPad(Station& station) {
    station.CreatePurchaseZone(/*animation=*/true);
    station.Unlock();
}

}  // namespace

// What the hospital asks of its tutorial directly is heard from the start, before the tutorial is set up.
void LevelTutorialBehaviour::OnCreate() { ListenToTheHospital(); }

void LevelTutorialBehaviour::ListenToTheHospital() {
    using Self = LevelTutorialBehaviour;
    GameEvents& happened = Happened();
    happened.hospitalRestored.Add(*this, [this](const Level& played) {
        if (IsTheTutorialOf(played)) MatchStageToHospital();
    });
    happened.playBegins.Add(*this, [this](Level& played) {
        if (IsTheTutorialOf(played)) Initialise(played);
    });
    happened.zoneBought.Add(*this, [this](Zone&) { HideArrows(); });
    happened.deskWanted.Add(*this, &Self::EnableRoomHrTutorialCamera);
    happened.firstLobbyStaffPaid.Add(*this, &Self::OpenAllLobbyPurchaseZones);
    happened.lobbyStaffHired.Add(*this, [this](LobbyStaffType type) {
        if (type == LobbyStaffType::Receptionist) DisableReceptionistTutorialText();
    });
    happened.firstZoneForSaleDue.Add(*this, &Self::OnVaccinationUnlockMovement);
    TutorialController::Events().onHrDeskBought.Add(*this, [this](SecretaryInteractionZone& desk) {
        if (&desk == initialZone->Upgrade()) OpenLobbyStaffPurchaser();
    });
}

bool LevelTutorialBehaviour::IsTheTutorialOf(const Level& played) const {
    return played.levelTutorialBehaviour.Get() == this;
}

void LevelTutorialBehaviour::Initialise(Level& currentLevel) {
    level = currentLevel;
    SoundPlayer::PlayRandomMusic();
    Subscribe();
    for (const LobbyStaffPrefKeys key :
         {LobbyStaffPrefKeys::CanPurchaseReceptionist, LobbyStaffPrefKeys::CanPurchaseClothWasher}) {
        if (LobbyStaff::IsSet(key)) OpenLobbyStaffPurchaser();
    }

    const TutorialStage stage = SoundStage(TutorialController::CurrentTutorialStage(), /*atStart=*/true);
    if (stage == SpawnTwoVisitors) SpawnInitialVisitors();
    TutorialController::EnableTutorial(stage);
}

// A stage past the building with the building not bought means that the hospital fell back to a new one. Its starter
// money is laid again, but from the later stages nothing points at it and buying the building hides it: so the new
// hospital is built from the first stage, as a new player builds it, with the money that loaded kept on top.
void LevelTutorialBehaviour::MatchStageToHospital() {
    const TutorialStage stored = TutorialController::CurrentTutorialStage();
    const bool hospitalIsNew = !shopEntrance->IsOpened() && RunOf(stored) > 0;
    const TutorialStage sound = hospitalIsNew ? kOrderOfPlay.front() : SoundStage(stored, /*atStart=*/true);
    if (sound == stored) return;
    // A purchase can reach the disk before the stage that follows it, but no other stage can be behind the hospital.
    if (stored != kRunEnds[RunOf(stored)] || RunOf(sound) != RunOf(stored) + 1) {
        SaveController::NoteUnusable(fmt::format("tutorial: stage {} does not fit the hospital, and is read as {}",
                                                 static_cast<int>(stored), static_cast<int>(sound)));
    }
    TutorialController::EnableTutorial(sound);
}

void LevelTutorialBehaviour::Subscribe() {
    using Self = LevelTutorialBehaviour;
    TutorialController::Notifications& events = TutorialController::Events();
    events.onTutorialStageCompleted.Add(*this, [this](TutorialStage stage, TutorialStage) { ActivateStage(stage); });

    const auto leadsTo = [this](Event<>& goal, TutorialStage next) { goal.Add(*this, [this, next] { GoOnTo(next); }); };
    leadsTo(events.onMoneyPick, OpenShop);
    leadsTo(events.onShopOpen, OpenCounter);
    leadsTo(events.onCounterOpened, OpenMachine);
    leadsTo(events.onMachineOpened, OpenRoom);
    leadsTo(events.onRegister, PickClothes);
    leadsTo(events.onClothesPicked, DropClothes);
    leadsTo(events.onServiceChairOpened, ProvideService);
    events.onRoomOpened.Add(*this, &Self::OnRoomOpened);
    events.onClothesDropped.Add(*this, &Self::OnClothesDropped);
    events.onServiceGiven.Add(*this, &Self::OnServiceGiven);
    events.onSpawnStart.Add(*this, &Self::OnSpawnStart);

    events.onServiceUpgrade.Add(*this, &Self::OnServiceUpgrade);
    events.onMainUpgrade.Add(*this, &Self::OnMainUpgrade);
    events.onZoneUnlock.Add(*this, &Self::OnZoneUnlockArrow);
    events.onAreaUnlock.Add(*this, &Self::OnAreaUnlockArrow);
    events.onTucShopOpen.Add(*this, &Self::OnTucShopUnlock);
    events.onTucShopUnlocked.Add(*this, &Self::OnShopUnlockArrow);
    events.onShowHrReceptionistText.Add(*this, [this] {
        if (!hireTip.IsRunning()) hireTip = Start(ShowHireTip());
    });
}

// The stage nearest to the given one, in the order of play, that the hospital's purchases allow: one of the run that
// ends with the first purchase not yet made. Nothing can be bought twice.
TutorialStage LevelTutorialBehaviour::SoundStage(TutorialStage stage, bool atStart) const {
    const bool isBought[] = {shopEntrance->IsOpened(), counter->IsOpened(),    dispenserArea->IsOpened(),
                             firstRoom->IsOpened(),    firstChair->IsOpened(), false};
    const auto run = std::ranges::find(isBought, false) - std::begin(isBought);
    const TutorialStage first = run == 0 ? kOrderOfPlay.front() : kOrderOfPlay[PlaceInPlay(kRunEnds[run - 1]) + 1];
    const TutorialStage last = kRunEnds[run];
    if (atStart && run == std::ssize(kRunEnds) - 1) return Done;
    if (PlaceInPlay(stage) < PlaceInPlay(first)) return first;
    if (PlaceInPlay(stage) > PlaceInPlay(last)) return last;
    return stage;
}

// A damaged save can hold a purchase of a later stage without the one of an earlier.
void LevelTutorialBehaviour::GoOnTo(TutorialStage stage) const {
    TutorialController::EnableTutorial(SoundStage(stage, /*atStart=*/false));
}

void LevelTutorialBehaviour::SpawnInitialVisitors() {
    const auto spawn = [this] { initialZone->Spawner()->SpawnRandomVisitor(/*isInitialVisitor=*/false); };
    spawn();
    After(kSecondPatientDelay, [this, spawn] { NavMeshRebuilder::WhenBuilt(*this, spawn); });
}

// Each stage is set up here in full, so that it looks the same after a restart as when it is reached in play.
void LevelTutorialBehaviour::ActivateStage(TutorialStage stage) {
    PlayerBehavior& player = PlayerBehavior::Instance();
    UIGame& page = UIController::GamePage<UIGame>();
    player.HidePath();
    page.SetTutorialMoneyImage(stage == PickMoney);
    if (stage != Done) page.ShowControls(/*settingsAndMoney=*/stage > PickMoney, /*tickets=*/false);

    switch (stage) {
        case GotoPickMoney: TutorialController::EnableTutorial(PickMoney); break;
        case PickMoney: AskFor(kPickMoney, shopEntrance->moneyStackBehaviour->GetObject(), {0, 8.5f, 0}); break;
        case OpenShop: AskFor(kPurchaseShop, shopEntrance->GetObject(), {0, 6, 0}); break;
        case OpenCounter: AskFor(kOpenCounter, counter->GetObject(), {0, 5, 0}); break;
        case OpenMachine:
            OfferPad(*dispenserArea);
            AskFor(kOpenWashingMachine, dispenserArea->GetObject(), {-1.2f, 2, -3.1f});
            break;
        case OpenRoom:
            machine->SetUnlockState(false);
            OfferPad(*firstRoom);
            AskFor(kOpenRoom, firstRoom->GetObject(), {2, 5, 0});
            break;
        case SpawnTwoVisitors:
            SetDispensersUnlocked(false);
            ShowText(kRegisterCustomer);
            player.ShowPath(*counter->staffPosition);
            HideArrows();
            PlaceMarker(counter->Position() + Vec3(0.05f, 2.91f, 5.53f));
            PlaceGuideArrow(counter->GetObject().Child(0));
            break;
        case PickClothes:
            SetDispensersUnlocked(true);
            AskFor(kPickClothes, *machine->itemSpawnPosition, {0, 5, 0});
            break;
        case DropClothes: AskFor(kDropClothes, hanger->GetObject(), {0, 12, -2}); break;
        case OpenServiceChair:
            SetDispensersUnlocked(true);
            AskForChair();
            initialZone->Spawner()->StartAutoSpawn(kAutoSpawnDelay);
            break;
        case ProvideService:  // nothing to do until a patient sits down
            ShowText({});
            HideArrows();
            break;
        case Done: SetUpDone(); break;
        case None:
        case StartRegistration:
        case OpenServiceUpgrade: break;
    }
}

void LevelTutorialBehaviour::AskFor(std::string_view text, Object& target, Vec3 markerOffset) {
    ShowText(text);
    PointAt(target, markerOffset);
}

void LevelTutorialBehaviour::AskForChair() {
    OfferPad(*firstChair);
    PlayerBehavior::Instance().ShowPath(firstChair->Pad()->GetObject());
    AskFor(kOpenSeat, firstChair->Pad()->GetObject(), {0, 5, 0});
}

// The machine first: whichever is unlocked first runs the production.
void LevelTutorialBehaviour::SetDispensersUnlocked(bool unlocked) {
    machine->SetUnlockState(unlocked);
    if (unlocked) machine->InitUpgrades();
    hanger->SetUnlockState(unlocked);
}

void LevelTutorialBehaviour::SetUpDone() {
    if (shownText != kBuyReceptionist) ShowText({});
    SetDispensersUnlocked(true);
    HideArrows();
    initialZone->Spawner()->StartAutoSpawn(kAutoSpawnDelay);
    ResumeGuidance();
    Log::Trace("Done TTTTTTTTTutorialStagEEEEEEEEEE");
}

void LevelTutorialBehaviour::OnRoomOpened() {
    const auto spawn = [this] { initialZone->Spawner()->SpawnRandomVisitor(/*isInitialVisitor=*/true); };
    ShowText({});
    HideArrows();
    spawn();
    After(kSecondPatientDelay, [this, spawn] {
        spawn();
        GoOnTo(SpawnTwoVisitors);
    });
}

void LevelTutorialBehaviour::OnClothesDropped() {
    hanger->ShowHint(false);
    initialZone->Spawner()->StartAutoSpawn(kAutoSpawnDelay);
    After(kChairStepDelay, [this] {
        if (IsIn(DropClothes)) GoOnTo(OpenServiceChair);  // not again for a second drop
    });
}

void LevelTutorialBehaviour::OnServiceGiven() {
    AskFor(kGiveService, *firstChair->itemIndicator, {0, 8, 0});
    if (CashSpawning* cash = CashSpawning::FindInstance()) cash->MoneyAppear();
    *ServiceProvider::isFirstPatient = true;
}

void LevelTutorialBehaviour::OnSpawnStart() {
    SetDispensersUnlocked(false);
    PointAt(counter->GetObject(), {0, 8, 8});
}

void LevelTutorialBehaviour::ShowText(std::string_view text) {
    shownText = text;
    UIController::GamePage<UIGame>().SetTutorialText(text, !text.empty());
}

void LevelTutorialBehaviour::HideText(std::string_view text) {
    if (shownText == text) ShowText({});
}

void LevelTutorialBehaviour::PointAt(Object& target, Vec3 markerOffset) {
    HideArrows();
    PlaceMarker(target.Position() + markerOffset);
    PlaceGuideArrow(target);
}

void LevelTutorialBehaviour::PlaceMarker(Vec3 position) {
    tutorialArrowBehaviour = TutorialController::CreateTutorialArrow(position);
}

void LevelTutorialBehaviour::PlaceGuideArrow(const NavigationController::Target& target) {
    navigationArrow = NavigationController::RegisterArrow(PlayerBehavior::Instance().GetObject(), target,
                                                          kArrowDisableDistance, /*autoDisable=*/false);
}

void LevelTutorialBehaviour::HideGuideArrow() {
    if (navigationArrow) navigationArrow->DisableArrow();
}

// The marker is forgotten, because its pool will hand it out again.
void LevelTutorialBehaviour::HideArrows() {
    HideGuideArrow();
    pendingMarker.Kill();
    if (tutorialArrowBehaviour) tutorialArrowBehaviour->Disable();
    tutorialArrowBehaviour = nullptr;
}

}  // namespace wardsim
