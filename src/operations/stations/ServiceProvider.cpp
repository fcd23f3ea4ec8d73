/*
 * Treats the patient seated at one chair, by the player or by a nurse but not by both.
 * ProvideService and ProvideServiceByStaff check who is there and hand over to BeginTreatment,
 * whose bar calls the matching Finish method. That frees the chair through Discharge, waits for
 * the patient to stand up and then passes them to SendOn. While currentStaff is set, the player
 * can only speed the bar up; while isPlayerEnteredZone is set, a nurse is turned away.
 */
#include "operations/stations/ServiceProvider.h"

#include "core/GameEvents.h"
#include "core/Sounds.h"
#include "core/TutorialProgress.h"
#include "core/WaitingIndicatorBehaviour.h"
#include "operations/patients/ChangeVisitor.h"
#include "operations/patients/VisitorStates.h"
#include "operations/staff/NurseBehaviour.h"
#include "operations/stations/ServiceBehavior.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/time/TweenService.h"
#include "platform/ui/Button.h"
#include "player/PlayerBehavior.h"
#include "player/PlayerGraphics.h"
#include "services/LowMemoryDeviceHandler.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr int kShockLayer = 2;
constexpr float kPlayerStepDuration = 0.14f;
constexpr float kAttentionDuration = 5;
constexpr float kFreeRideDelay = 2;
constexpr float kFreeRideCloseDelay = 3.5f;  // so that the offer is not dismissed unread

}  // namespace

void ServiceProvider::Initialise(ServiceChairBehaviour& owner) {
    chair = owner;
    // Removed first so that a repeated Initialise does not leave the handler subscribed twice.
    onCustomerChanged.Remove(*this);
    onCustomerChanged.Add(*this, &ServiceProvider::ProvideService);
    interactableZoneBehaviour->Initialise(this);
    interactableZoneBehaviour->serviceArea = true;
    waitingIndicatorBehaviour->SetActive(false);
    SetActiveIfPresent(fx, false);
}

Object& ServiceProvider::GetAreaPosition() { return interactableZoneBehaviour->GetObject(); }

void ServiceProvider::OnMoneyAdded(int money, bool byStaff) const { chair->OnMoneyAdded(money, byStaff); }

void ServiceProvider::OnZoneEnter(PlayerBehavior& player) {
    playerBehavior = player;
    // The nurse keeps the treatment, and the player's presence merely makes her bar run faster.
    if (currentStaff) waitingIndicatorBehaviour->speedUp = true;
    if (!visitorSeated) return;
    isPlayerEnteredZone = true;
    ProvideService();
}

void ServiceProvider::OnZoneExit(PlayerBehavior& player) {
    isPlayerEnteredZone = false;
    player.Graphics().GiveShock(false);
    waitingIndicatorBehaviour->speedUp = false;
    StopPlayerAnimation();
    // With a nurse at work, leaving ends just the speed-up. Otherwise the treatment is broken off,
    // and the next one starts from an empty bar.
    if (!visitorSeated || currentStaff) return;

    ShowTreatment(false);
    visitorSeated->StopGivingShock();
    waitingIndicatorBehaviour->Disable();
    chair->itemIndicator->SetActive(true);
}

// A patient who is still sitting down calls again once seated.
void ServiceProvider::ProvideService() {
    if (!isPlayerEnteredZone || !visitorSeated || !visitorSeated->isWaitingForOrder || currentStaff) return;
    playerBehavior->RemoveItems(/*disableHands=*/true);
    visitorSeated->ShowIsVipPopUp(false);
    if (chair->GetZone().Id() == Progression::Current().tutorialRoom) {
        playerBehavior->Graphics().GiveShock(true);
        visitorSeated->GiveShock();
    }
    // ProvideService can be called again during a treatment, and a second loop would pull at the
    // player as well.
    if (!playerAnimation.IsRunning()) playerAnimation = Start(AnimatePlayer());
    BeginTreatment(LevelController::ServiceDuration(), [this] { FinishPlayerTreatment(); });
}

void ServiceProvider::ProvideServiceByStaff(NurseBehaviour& staff, const VisitorBehaviour* assignedPatient) {
    // The nurse may come too late: the patient may be gone, another may sit here, or someone else
    // may be treating. She then goes back to waiting for work.
    if (!visitorSeated || visitorSeated != assignedPatient || currentStaff || isPlayerEnteredZone) {
        return staff.SetWaitingState();
    }
    currentStaff = staff;
    // The bar below starts at once, not after the step. The treatment can be over or called off
    // when she arrives, hence the check before her animation starts.
    staff.StepTo(standPos->Position(), standPos->Rotation(), 0.3f).OnComplete([this, &staff] {
        if (currentStaff == &staff && visitorSeated) staff.SetServicing(true);
    });
    BeginTreatment(LevelController::NurseServiceDuration(), [this] { FinishStaffTreatment(); });
}

void ServiceProvider::BeginTreatment(float duration, Action onComplete) const {
    interactableZoneBehaviour->SetHighlighted(true);
    chair->itemIndicator->SetActive(false);
    ShowTreatment(true);
    waitingIndicatorBehaviour->SetActive(true);
    waitingIndicatorBehaviour->Initialise(duration, std::move(onComplete), /*startFill=*/0);
}

void ServiceProvider::ShowTreatment(bool shown) const {
    // Low-memory devices never show the effect, but hiding works on all of them.
    SetActiveIfPresent(fx, shown && !LowMemoryDeviceHandler::IsLowMemory());
    if (visitorSeated && visitorSeated->requiredOrder == Item::Type::Shock) {
        visitorSeated->visitorAnimator->SetLayerWeight(kShockLayer, shown ? 1 : 0);
    }
}

// The player is drawn to the stand point again and again, with pauses in which the joystick can pull it away.
Sequence ServiceProvider::AnimatePlayer() {
    Object& player = playerBehavior->GetObject();
    // Kept for StopPlayerAnimation, which must clear the same bool even if the patient has gone or
    // changed by then.
    typeOfService = visitorSeated->serviceParameter;
    playerBehavior->isServicing = true;
    playerBehavior->GetAnimator().SetFloat(PlayerBehavior::kServiceSpeed, LevelController::ServiceDuration() * 3);
    playerBehavior->GetAnimator().SetBool(typeOfService, true);
    while (true) {
        // The player keeps their own height and moves only across the floor.
        const Vec3 stand = standPos->Position();
        playerMove = TweenService::Move(player, {stand.x, player.Position().y, stand.z}, kPlayerStepDuration);
        playerTurn = TweenService::Rotate(player, standPos->Rotation(), kPlayerStepDuration);
        // With a service time of 3 seconds this waits 0.14 + 0.5 = 0.64 seconds, of which the last
        // half second is free of tweens.
        co_await Seconds(kPlayerStepDuration + LevelController::ServiceDuration() / 6);
    }
}

void ServiceProvider::StopPlayerAnimation() {
    // Without a running loop there is nothing to undo, and typeOfService may not be set.
    if (!playerAnimation.IsRunning()) return;
    playerAnimation.Stop();
    // The tweens are separate from the loop and would go on pulling the player after it has
    // stopped.
    playerMove.Kill();
    playerTurn.Kill();
    playerBehavior->GetAnimator().SetFloat(PlayerBehavior::kServiceSpeed, 1);
    playerBehavior->GetAnimator().SetBool(typeOfService, false);
    playerBehavior->isServicing = false;
}

void ServiceProvider::FinishPlayerTreatment() {
    if (!isPlayerEnteredZone || !visitorSeated) return;
    // Held here because Discharge empties visitorSeated, while the patient is still needed when
    // the standing up is done.
    VisitorBehaviour& patient = *visitorSeated;
    SoundPlayer::PlaySound(Sounds::kItemPickUp);
    StopPlayerAnimation();
    Discharge(/*byStaff=*/false).OnComplete([this, &patient] {
        SendOn(patient);
        // The test for a VIP comes first, so a VIP does not use up the first-patient flag. The
        // exchange clears it, and the offer is made once.
        if (!patient.isVIP && std::exchange(*isFirstPatient, false)) OfferFreeRide();
    });
    if (!TutorialProgress::IsDone()) TutorialProgress::Enter(TutorialStage::Done);
}

void ServiceProvider::FinishStaffTreatment() {
    VisitorBehaviour& patient = *visitorSeated;
    SoundPlayer::PlaySoundInView(Sounds::kStaffCure, currentStaff->Position());
    currentStaff->SetServicing(false);
    // currentStaff stays set until the patient has stood up, which keeps both the player and other
    // nurses from starting on the next one.
    Discharge(/*byStaff=*/true).OnComplete([this, &patient] {
        SendOn(patient);
        interactableZoneBehaviour->SetHighlighted(false);
        // Emptied before ProvideService, which refuses while a nurse is set. It may be null
        // already if RemoveStaff ran in the meantime.
        if (NurseBehaviour* staff = std::exchange(currentStaff, nullptr)) staff->SetWaitingState();
        ProvideService();  // if the next patient has sat down already, and the player stands by
    });
}

// Frees the chair at once; the tween is the patient standing up. A VIP pays at the claim panel instead.
Tween ServiceProvider::Discharge(bool byStaff) {
    // Must come before visitorSeated is emptied, or the patient would keep the shock layer
    // switched on.
    ShowTreatment(false);
    VisitorBehaviour& patient = *std::exchange(visitorSeated, nullptr);
    patient.visitorAnimator->SetBool(patient.serviceParameter, false);
    patient.GetObject().Get<ChangeVisitor>().GetRequiredCharacter(patient.requiredOrder);
    patient.isWaitingForOrder = false;
    patient.targetServiceChair = nullptr;
    chair->MarkAsFree();
    chair->GetZone().RemoveCustomer(*chair);
    if (!patient.isVIP) OnMoneyAdded(amount, byStaff);
    return patient.StandUpTo(*takeOffPos);
}

void ServiceProvider::SendOn(VisitorBehaviour& patient) const {
    // Raised once the patient is on their feet, although the chair has been free since Discharge.
    VisitorWaitSeatInsideBehaviour::GotoService()();
    if (!patient.isVIP) return patient.LeaveOrGoShopping();
    // A special VIP leaves straight away; the others go on to the VIP place and ask for attention
    // on the way.
    if (patient.isSpecialVip) return patient.Leave();

    patient.vipWaitPosition = chair->GetZone().VipWaitPosition();
    patient.visitorAnimator->SetBool(VisitorBehaviour::kAttention, true);
    patient.After(kAttentionDuration,
                  [&patient] { patient.visitorAnimator->SetBool(VisitorBehaviour::kAttention, false); });
    patient.OnNavMeshUpdated(VisitorState::VipState);
}

void ServiceProvider::OfferFreeRide() const {
    After(kFreeRideDelay, [] { Happened().freeRideOffered(); });
    // Both timers start now, so the offer can be declined 1.5 seconds after it appears.
    After(kFreeRideCloseDelay, [] { Happened().freeRideDeclinable(); });
    const ServiceBehavior& firstArea = *LevelController::GetZone(Progression::Current().tutorialRoom).ServiceArea();
    // The path leads to the tutorial room's second chair. That room must have at least two chairs,
    // as at() throws otherwise; without a pad no path is shown.
    if (const PurchaseAreaBehaviour* pad = firstArea.serviceChairBehaviours.at(1)->Pad()) {
        playerBehavior->ShowPath(pad->GetObject());
    }
}

void ServiceProvider::RemoveStaff() {
    // Emptied first, so a step that is still under way no longer starts her treatment animation.
    // The patient is not discharged and stays seated for the next helper.
    NurseBehaviour* staff = std::exchange(currentStaff, nullptr);
    if (!staff) return;
    waitingIndicatorBehaviour->Disable();
    ShowTreatment(false);
    staff->SetWaitingState();
}

void ServiceProvider::CheckIfStillReqService() const {
    if (!visitorSeated) return;
    visitorSeated->visitorAnimator->SetLayerWeight(kShockLayer, 0);
    // The current state gets one last Tick before the patient is put back to waiting for service.
    visitorSeated->StateMachine().ActiveStateBehaviour()->Tick();
    visitorSeated->StateMachine().SetState(VisitorState::ServiceWait);
}

void ServiceProvider::SettingA() const {
    interactableZoneBehaviour->GetObject().SetLocalPosition(interactableZonePositionA);
    // These angles are set as the whole rotation, those of SettingB relative to the parent, so
    // values cannot simply be swapped between the two.
    standPos->SetRotation(Euler(standRotationA));
}

void ServiceProvider::SettingB() const {
    interactableZoneBehaviour->GetObject().SetLocalPosition(interactableZonePositionB);
    standPos->SetLocalEuler(standRotationB);
}

}  // namespace wardsim
