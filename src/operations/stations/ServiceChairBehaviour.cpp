/*
 * Sells a treatment chair and starts its provider. OnPurchaseCompleted opens the chair first,
 * because the calls after it count open chairs or look for a free one. It then brings the waiting
 * patients, the next offers, the stars and the analytics up to date.
 */
#include "operations/stations/ServiceChairBehaviour.h"

#include <fmt/core.h>

#include "core/GameEvents.h"
#include "core/SaveController.h"
#include "operations/patients/VisitorStates.h"
#include "operations/staff/LobbyStaffPrefKeys.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "operations/stations/ServiceBehavior.h"
#include "operations/stations/ServiceProvider.h"
#include "services/Analytics.h"
#include "world/Fanfare.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/LevelUpManager.h"
#include "world/Zone.h"

namespace wardsim {

void ServiceChairBehaviour::Initialise(Zone& owner, ServiceBehavior& area, bool openingAnimation) {
    serviceZoneBehaviour = area;
    itemIndicator->SetActive(false);
    serviceProvider->Initialise(*this);
    InitialiseSeat(owner, {.chairPosition = standPos, .sitPosition = sitPos, .parentService = this});

    // The first zone's chairs are offered by the tutorial.
    if (isOpened || owner.Id() <= Progression::Current().tutorialRoom) return;
    Unlock();
    CreatePurchaseZone(openingAnimation);
}

void ServiceChairBehaviour::ActivateWithAnimation() {
    if (isOpened) return;
    // Has to precede the report to the area, which counts the open chairs to recognise the first.
    Open();
    serviceZoneBehaviour->OnServiceChairOpened();
    Fanfare::Confetti(Position());
    Fanfare::RebuildMesh();
}

void ServiceChairBehaviour::OnPurchaseCompleted() {
    const ServiceBehavior& area = *serviceZoneBehaviour;
    const int zoneId = GetZone().Id();

    ActivateWithAnimation();
    Happened().purchaseCompleted(*this);
    ReleasePad(/*animation=*/true);
    Fanfare::Sound();
    SaveController::MarkAsSaveIsRequired();
    // The first call fetches the signal and the second raises it. The chair is open by now, so a
    // waiting patient can take it.
    VisitorWaitSeatInsideBehaviour::GotoService()();

    if (LobbyStaff::IsAnyHired()) area.CheckChairsOpened();
    Happened().chairBought(*this);
    // This chair is in the count already: with a limit of 3 the third chair still grants stars and
    // the fourth does not.
    if (area.ChairsOpened() <= area.maxAllowedChairsForLevelUp) {
        LevelUpManager::Current().UpdateCurrentStars(starsGrantedAmount, /*doStarsAnimation=*/false);
    }

    SecretaryInteractionZone& desk = *GetZone().Upgrade();
    // The desk is suggested once per zone, with its first chair, and not if it is open already or
    // the opposite zone has made its purchase.
    if (zoneId > Progression::Current().firstForSale && area.ChairsOpened() == 1 && !desk.IsOpened() &&
        !desk.CheckOppositeZoneHrPurchase()) {
        Happened().deskWanted(desk);
    }
    // Ids start at 0, so this is the second chair of the tutorial room.
    if (zoneId == Progression::Current().tutorialRoom && id == 1) Happened().firstRoomEquipped(GetZone());
    ReportPurchase();
}

void ServiceChairBehaviour::ReportPurchase() const {
    const int zoneId = GetZone().Id();
    if (id == 0) {  // under these names in every zone
        Analytics::LogEvent("Zone_1_Start");
        Analytics::SendCustomEvent("Zone_Start", "Zone=1;");
        Analytics::SendProgressionEvent(Analytics::Progression::Started, "Zone", "1");
    }
    // Reported from 1 upwards: the chair with id 0 appears as number 1.
    Analytics::LogEvent(fmt::format("Zone_{}_ChairUnlocked_{}", zoneId, id + 1));
    Analytics::SendCustomEvent(fmt::format("Zone{}", zoneId), fmt::format("Zone={};ChairUnlocked={};", zoneId, id + 1));
    Analytics::SendProgressionEvent(Analytics::Progression::Started, GetZone().GetObject().name.Text(),
                                    std::to_string(id + 1));
}

}  // namespace wardsim
