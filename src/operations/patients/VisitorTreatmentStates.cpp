/*
 * Takes a patient from its reserved treatment chair to the street, with a VIP's bill and a visit
 * to the shop as possible stops between. The states start walks and let arrival callbacks, timers,
 * player contacts or the shop's closing decide what follows. Leaving ends the visit by disabling
 * the patient at its spawn position.
 */
#include "core/GameEvents.h"
#include "operations/patients/VisitorStates.h"
#include "operations/patients/WaitingSigns.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "operations/stations/TucShopBehaviour.h"
#include "platform/time/TweenService.h"
#include "player/PlayerBehavior.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr int kVipBill = 40;

}  // namespace

void VisitorServiceQueueBehavior::OnStateActivated() { patient.WalkToSeat(patient.targetServiceChair->Seat()); }

void VisitorVIPStateBehaviour::OnStateActivated() {
    patient.SetTargetPosition(patient.vipWaitPosition->Position(), [this] {
        reachedPoint = true;
        TweenService::Rotate(patient.GetObject(), patient.vipWaitPosition->Rotation(), 0.2f);
    });
}

// A player who was already beside it when it came to its point, or when its briefcase was put away, is handed the bill
// then: he cannot come closer, and he would otherwise have to fly off and back.
void VisitorVIPStateBehaviour::OpenBill(Collider& other) {
    // Contact is reported again while the player stays, so the briefcase flag lets one call
    // through for each opening.
    if (!reachedPoint || !isBriefcaseClosed || patient.hasPaidBill || !PlayerBehavior::Of(other)) return;
    Happened().vipBillOpened(patient, kVipBill);
    patient.PresentBriefcase();
    isBriefcaseClosed = false;
}

void VisitorVIPStateBehaviour::OnContactExit(Collider& other) {
    if (!PlayerBehavior::Of(other)) return;
    Happened().vipBillClosed(patient);
    if (isBriefcaseClosed) return;
    patient.CloseBriefcase();
    // The flag turns only after this half second, so a player who returns sooner gets the bill
    // once the briefcase is away.
    patient.After(0.5f, [this] {
        patient.PutBriefcaseAway();
        isBriefcaseClosed = true;
    });
}

void VisitorBuyFromShopBehaviour::OnStateActivated() {
    TucShopBehaviour& shop = *patient.initialZone->Shop();
    patient.isTreatmentDone = true;
    if (!shop.HasRoomForBuyer()) return patient.Leave();
    patient.isGoingToBuy = true;
    patient.WalkTo(shop.TakeBuyerSlot(), 2, [this, &shop] {
        const Vec3 toKeeper = Flat(shop.staffPosition->Position() - patient.Position());
        TweenService::Rotate(patient.GetObject(), LookRotation(toKeeper), 0.2f);
    });
}

void VisitorBuyFromShopBehaviour::OnStateDisabled() {
    patient.isGoingToBuy = false;
    patient.initialZone->Shop()->OnBuyerLeft(patient);
}

void VisitorBuyFromShopBehaviour::Tick() {
    // Checked on the way to the counter as well as at it, so a closing shop turns the patient
    // round at once.
    if (!patient.initialZone->Shop()->IsOpened()) patient.Leave();
}

void VisitorLeavingStateBehaviour::OnStateActivated() {
    if (!deviatePoint) return WalkOut();
    // No arrival step, because the timer alone goes on: after one second WalkOut replaces this
    // target, whether or not the point was reached.
    patient.WalkTo(deviatePoint->Position(), 2, nullptr);
    patient.After(1, [this] { WalkOut(); });
}

void VisitorLeavingStateBehaviour::WalkOut() {
    deviatePoint = nullptr;
    patient.SetTargetPosition(patient.spawnPosition, [this] {
        patient.waitIcon->CloseIcon(/*noSeat=*/true);
        patient.DisableVisitor();
    });
}

}  // namespace wardsim
