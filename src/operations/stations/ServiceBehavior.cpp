/*
 * Ties a zone's treatment chairs together and decides what is offered as they open. A chair
 * reports here after it has been marked open, so the counts below include it. CheckChairsOpened
 * may be called again for later chairs and then judges the situation anew.
 */
#include "operations/stations/ServiceBehavior.h"

#include <fmt/core.h>

#include "core/GameEvents.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "operations/stations/TucShopBehaviour.h"
#include "services/Analytics.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/Zone.h"

namespace wardsim {

void ServiceBehavior::Initialise(Zone& owner) {
    StationGroup::Initialise(owner);
    waitingServiceCustomers.clear();
    if (owner.Id() == Progression::Current().tutorialRoom && (isOpened || isPermanentOpened))
        Happened().firstRoomEquipped(owner);
}

void ServiceBehavior::OnServiceChairOpened() const {
    const int zoneId = GetZone().Id();
    // True just for the first chair, as the new one is already counted.
    if (ChairsOpened() == 1) {
        Analytics::LogEvent(fmt::format("Zone_{} Chair1", zoneId));
        Analytics::SendCustomEvent(fmt::format("Zone{}", zoneId), "Chair=1;");
    }
    ReportIfComplete(/*withCustomEvent=*/true);
}

void ServiceBehavior::CheckChairsOpened() const {
    if (ChairsOpened() < 2) return;
    const int zoneId = GetZone().Id();

    TucShopBehaviour& shop = *LevelController::Lobby().Shop();
    // In this zone the shop comes first: until it has been opened once, the method returns here
    // and the next zone is not offered.
    if (zoneId == Progression::Current().firstForSale && !shop.onceOpened) {
        shop.CreatePurchaseZone(/*animation=*/true);
        Happened().shopOnSale(shop);
        return;
    }
    // Beyond the last room of a wing lies what only the hospital's level unlocks.
    const Progression& progression = Progression::Current();
    const auto& next = GetZone().ZonePurchaseCases();
    // Looks only at the first purchase case. With no cases, or none linked to a zone there, this
    // is false and the purchase area is still opened.
    const bool endsItsWing = !next.empty() && next.front().linkedZone &&
                             progression.IsOpenedByLevel(next.front().linkedZone->Id()) &&
                             !progression.LeadsToWing(zoneId);
    if (!endsItsWing) GetZone().OpenPurchaseAreaZone(zoneId);
}

Station& ServiceBehavior::StationAt(size_t index) const { return *serviceChairBehaviours[index]; }

void ServiceBehavior::InitialiseStation(size_t index, bool openingAnimation) {
    serviceChairBehaviours[index]->Initialise(GetZone(), *this, openingAnimation);
}

}  // namespace wardsim
