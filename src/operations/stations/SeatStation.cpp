/*
 * Keeps the opened state and the reservation of a seat; the busy flag and the visitor are set and
 * cleared together.
 */
#include "operations/stations/SeatStation.h"

#include "operations/patients/VisitorBehaviour.h"
#include "world/Zone.h"

namespace wardsim {

void SeatStation::InitialiseSeat(Zone& owner, const ChairBehaviour& record) {
    zone = owner;
    seat = record;
    visitorBehaviour = nullptr;
    // Taken only once, because a later initialisation could find the graphics in the middle of an
    // animation.
    if (!graphicsObjectScale) graphicsObjectScale = graphicsObject->LocalScale();
    if (isOpened || isPermanentOpened) {
        Open();
        isUnlocked = true;
    } else {
        SetActive(false);
    }
    // Open has set isOpened by now, so a permanently opened seat restores its saved money too.
    InitialiseMoneyStack(/*restoreSavedAmount=*/isOpened);
}

void SeatStation::Open() {
    isOpened = true;
    SetActive(true);
    graphicsObject->SetActive(true);
    graphicsObject->SetLocalScale(*graphicsObjectScale);
}

void SeatStation::CreatePurchaseZone(bool animation) {
    if (!HasHadPad()) OfferPad(PadKind::Table, zone->PurchaseZoneColor(), animation);
}

void SeatStation::MarkAsBusy(VisitorBehaviour& patient) {
    seat.isBusy = true;
    visitorBehaviour = patient;
}

void SeatStation::MarkAsFree() {
    seat.isBusy = false;
    visitorBehaviour = nullptr;
}

}  // namespace wardsim
