/*
 * Player and receptionist reach a registration by different ways, EnableDesk and EnableStaffDesk,
 * but both pass through BeginRegistration, where isRegistering keeps them from serving at the same
 * time. When the bar ends, Register takes the fee and remembers the patient, and a moment later
 * HandOver moves that patient on and frees the desk. WatchPatience runs beside this for each
 * patient who enters the trigger and can send the head of the queue away at any wait, so the later
 * steps look at the head afresh instead of relying on an earlier one.
 */
#include "operations/stations/RegistrationCounterBehaviour.h"

#include "core/GameEvents.h"
#include "core/SaveController.h"
#include "core/Sounds.h"
#include "core/WaitingIndicatorBehaviour.h"
#include "operations/FirstTime.h"
#include "operations/patients/QueueManager.h"
#include "operations/patients/VisitorBehaviour.h"
#include "operations/patients/WaitingSigns.h"
#include "operations/staff/NurseBehaviour.h"
#include "operations/stations/ReceptionistSpeedUp.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Random.h"
#include "platform/time/TweenService.h"
#include "player/PlayerBehavior.h"
#include "services/Analytics.h"
#include "world/Fanfare.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/LevelUpManager.h"
#include "world/PurchaseShop.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

using TweenService::Axis;

constexpr int kStars = 3;
constexpr int kQueueLengthForTip = 4;
constexpr float kWalkOutChance = 0.6f;
constexpr float kTurnDuration = 0.4f;
constexpr float kTipCheckInterval = 20;
constexpr float kTipDelay = 10;  // the queue must still be long then

Quat FacingTheQueue() { return Euler(0, 180, 0); }

}  // namespace

void RegistrationCounterBehaviour::Initialise(bool openingAnimation) {
    interactableZoneBehaviour->Initialise(this);
    waitingIndicatorBehaviour->SetActive(false);
    waitingIndicatorStaff->SetActive(false);
    graphicsObject->SetActive(true);
    SetActiveIfPresent(lockSign, false);
    isUnlocked = true;
    SetActive(isOpened);

    if (isOpened) {
        graphicsObject->SetLocalScale(1);
        InitialiseMoneyStack(/*restoreSavedAmount=*/true);
    } else if (const PurchaseShop* building = LevelController::CurrentLevel()->shopEntrance;
               !building || building->IsOpened()) {
        CreatePurchaseZone(openingAnimation);  // buying the building initialises us again
    }

    CheckToShowTips();
    // Initialise can run more than once, and without the Kill each run would leave another
    // repeating check behind.
    tipChecks.Kill();
    tipChecks = InvokeRepeating(1, kTipCheckInterval, [this] { CheckToShowTips(); });
}

void RegistrationCounterBehaviour::CreatePurchaseZone(bool animation) {
    OfferPad(PadKind::Table, zone->PurchaseZoneColor(), animation);
}

void RegistrationCounterBehaviour::OnPurchaseCompleted() {
    // Read before ActivateWithAnimation sets isOpened, since the stars below are granted only for
    // the first opening.
    const bool wasOpened = isOpened;
    Analytics::LogEvent("Reception_Unlocked");
    ActivateWithAnimation();
    Happened().purchaseCompleted(*this);
    ReleasePad(/*animation=*/true);
    Fanfare::Sound();
    Happened().counterBought(*this);
    Fanfare::RebuildMesh();
    SaveController::MarkAsSaveIsRequired();
    if (!wasOpened) LevelUpManager::Current().UpdateCurrentStars(kStars, /*doStarsAnimation=*/true);
}

void RegistrationCounterBehaviour::ActivateWithAnimation() {
    // A desk that is already open keeps its money pile as it is and gets no second show.
    if (isOpened) return;
    isOpened = true;
    SetActive(true);
    InitialiseMoneyStack(/*restoreSavedAmount=*/true);
    Fanfare::Confetti(Position());
    Fanfare::PopIn(*graphicsObject);
}

void RegistrationCounterBehaviour::OnZoneEnter(PlayerBehavior& player) {
    playerOnPad = player;
    EnableDesk();
}

// A registration that the player walks away from is lost, unless only its hand-over is left.
void RegistrationCounterBehaviour::OnZoneExit(PlayerBehavior& player) {
    // With the pad cleared, EnableDesk returns at once, so the one still to come from
    // FinishPlayerRegistration cannot start a new bar for a player who has gone.
    playerOnPad = nullptr;
    retry.Kill();
    facing.Stop();
    player.DisableTypeAnimation();
    // An inactive bar means that nothing was started or that it has already ended. In the second
    // case isRegistering must stay set until the pending HandOver clears it.
    if (!waitingIndicatorBehaviour->IsActive()) return;
    waitingIndicatorBehaviour->Disable();
    isRegistering = false;
}

void RegistrationCounterBehaviour::EnableDesk() {
    // Once a receptionist is appointed the player no longer registers anyone here.
    if (!playerOnPad || appointedStaff) return;
    retry.Kill();
    if (!BeginRegistration(*waitingIndicatorBehaviour, LevelController::RegisterDuration(),
                           [this] { FinishPlayerRegistration(); })) {
        // The head may still be walking up or the lobby may be crowded, so the desk tries again
        // every 0.2 seconds for as long as the player stays.
        retry = After(0.2f, [this] { EnableDesk(); });
        return;
    }
    // After each patient this method runs again with the facing loop still going; a second loop
    // would turn the player twice.
    if (!facing.IsRunning()) facing = Start(FaceDesk());
    playerOnPad->RemoveItems(/*disableHands=*/true);
    playerOnPad->EnableTypeAnimation();
}

void RegistrationCounterBehaviour::EnableStaffDesk(NurseBehaviour& staff) {
    const bool isSpedUp = receptionistSpeedUp && receptionistSpeedUp->SpeedIsUp();
    // The speed-up is read when the bar starts and holds for that whole bar: a duration of 4
    // seconds becomes 2, even if the speed-up ends meanwhile.
    const float duration = LevelController::StaffRegisterDuration() * (isSpedUp ? 0.5f : 1);
    // A refused start is not retried here, so the receptionist has to call again.
    if (BeginRegistration(*waitingIndicatorStaff, duration, [this] { FinishStaffRegistration(); })) {
        staff.StepTo(interactableZoneBehaviour->Position(), FacingTheQueue(), kTurnDuration);
    }
}

bool RegistrationCounterBehaviour::BeginRegistration(WaitingIndicatorBehaviour& indicator, float duration,
                                                     Action onComplete) {
    // Raised for refused attempts too, so a player waiting at the desk raises it about five times
    // a second.
    Happened().registrationTried();
    const VisitorBehaviour* head = zone->RegistrationQueue()->Head();
    // reachedCounter is set by WatchPatience shortly after the patient enters the trigger, which
    // keeps the bar from starting while the head is still on the way.
    if (isRegistering || !head || !head->reachedCounter || IsLobbyCrowded()) return false;
    isRegistering = true;
    head->waitIcon->CloseIcon(/*noSeat=*/true);
    indicator.SetActive(true);
    indicator.Initialise(duration, std::move(onComplete), /*startFill=*/1);
    return true;
}

void RegistrationCounterBehaviour::FinishPlayerRegistration() {
    ReportFirstTime("Patient_registered");
    waitingIndicatorBehaviour->SetActive(false);
    Register(/*byStaff=*/false);
    SoundPlayer::PlaySound(Sounds::kItemPickUp);
    Happened().patientRegistered(*this);
    // isRegistering stays true during this pause, so nobody else can start on the patient who has
    // just paid. HandOver has to come before EnableDesk, because it clears the flag that would
    // make the next start fail.
    After(0.15f, [this] {
        HandOver();
        // The player may have left the pad during the pause, and playerOnPad would then be null.
        PlayerBehavior::Instance().DisableTypeAnimation();
        EnableDesk();
    });
}

void RegistrationCounterBehaviour::FinishStaffRegistration() {
    Register(/*byStaff=*/true);
    if (appointedStaff) SoundPlayer::PlaySoundInView(Sounds::kStaffRegister, appointedStaff->Position());
    // The desk stays taken for this one frame as well, until HandOver releases it.
    AfterOneFrame([this] {
        waitingIndicatorStaff->SetActive(false);
        HandOver();
    });
}

// The fee is dropped on the pile, not paid: the player still has to collect it.
void RegistrationCounterBehaviour::Register(bool byStaff) {
    // The head is taken when the bar ends, not when it began. If the first patient walked out
    // during the bar, the next one is registered in their place.
    registered = zone->RegistrationQueue()->Head();
    if (!registered) return;  // all have walked out
    OnMoneyAdded(registrationFees, byStaff);
    registered->SetService();
}

void RegistrationCounterBehaviour::HandOver() {
    // Cleared before the early return below, or a patient who walked out would leave the desk
    // blocked.
    isRegistering = false;
    QueueManager& queue = *zone->RegistrationQueue();
    VisitorBehaviour* patient = std::exchange(registered, nullptr);
    if (!patient || patient != queue.Head()) return;  // walked out meanwhile
    queue.RemoveCustomerFromQueue();
    // The new target and the lost front place are set before the state change, which sends the
    // patient off to the gown queue.
    patient->waitPosition = zone->HangerQueue()->SlotPosition(0);
    patient->firstInQueue = false;
    patient->OnNavMeshUpdated(VisitorState::Changing);
}

// Turns the player to the queue again and again, but not while they steer. The pause is a sixth of
// the service time: 3 seconds of service give a turn every half second.
Sequence RegistrationCounterBehaviour::FaceDesk() {
    while (playerOnPad) {
        if (!playerOnPad->IsSteered()) TweenService::Rotate(playerOnPad->GetObject(), FacingTheQueue(), kTurnDuration);
        co_await Seconds(LevelController::ServiceDuration() / 6);
    }
}

// Three waiting customers still let registration go on; the fourth stops it.
bool RegistrationCounterBehaviour::IsLobbyCrowded() const { return zone->WaitingCustomers().size() >= kCrowdedSeats; }

void RegistrationCounterBehaviour::OnTriggerEnter(Collider& other) {
    if (VisitorBehaviour* patient = VisitorBehaviour::Of(other)) Start(WatchPatience(patient, *patient));
}

// One of these runs per patient in the trigger. The visit is checked after the waits because the
// patient may have left meanwhile, and the watch ends as soon as the lobby is no longer crowded or
// the patient is out of the queue.
Sequence RegistrationCounterBehaviour::WatchPatience(Ref<VisitorBehaviour> patient, Lifetime visit) {
    QueueManager& queue = *zone->RegistrationQueue();
    co_await Seconds(0.3f);
    if (visit) patient->reachedCounter = true;

    while (true) {
        co_await Seconds(0.5f);
        if (!visit || !IsLobbyCrowded() || !queue.Contains(*patient)) co_return;
        queue.ShowImpatience();
        co_await Seconds(QueueManager::kImpatienceDuration);

        // The one who walks out is whoever is at the head now, not necessarily the patient being
        // watched.
        VisitorBehaviour* head = queue.Head();
        // A draw of 0.3 is not above 0.4, so everyone stays for another round; a draw of 0.7 makes
        // the head leave.
        if (Random::Rules().Value() <= 1 - kWalkOutChance || !head) continue;
        head->waitIcon->CloseIcon(/*noSeat=*/true);
        head->Leave(zone->VipWaitPosition());
        queue.RemoveCustomerFromQueue();
        if (!appointedStaff) Happened().patientWalkedOut(*this);
    }
}

// Four in the queue are not enough; the fifth makes it count.
bool RegistrationCounterBehaviour::NeedsReceptionist() const {
    return !appointedStaff && zone->RegistrationQueue()->QueueSize() > kQueueLengthForTip;
}

void RegistrationCounterBehaviour::CheckToShowTips() {
    if (!NeedsReceptionist()) return;
    // The need is tested again after the delay, so a queue that was long for just a moment brings
    // no tip.
    After(kTipDelay, [this] {
        if (NeedsReceptionist()) Happened().receptionistNeeded();
    });
}

void RegistrationCounterBehaviour::OpenInfoBox() {
    // Stops a closing animation that is still running, whose end would otherwise hide the box that
    // has just been opened.
    infoBoxScaling.Kill();
    infoBox->SetActive(true);
    infoBoxScaling = TweenService::Scale(*infoBox, Axis::Y, 0.68f, 0.3f);
}

void RegistrationCounterBehaviour::CloseInfoBox() {
    if (!infoBox->IsActiveSelf()) return;
    Happened().receptionInfoClosed();
    infoBoxScaling.Kill();
    infoBoxScaling = TweenService::Scale(*infoBox, Axis::Y, 0, 0.3f).OnComplete([this] { infoBox->SetActive(false); });
}

}  // namespace wardsim
