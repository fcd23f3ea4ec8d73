/*
 * Offers a video and, as its reward, picks up all the money in the player's zone.
 */
#include "operations/stations/CollectAllZoneMoneyRewardedAd.h"

#include <fmt/core.h>

#include "core/Offers.h"
#include "player/PlayerBehavior.h"
#include "services/Analytics.h"
#include "world/LevelController.h"
#include "world/Zone.h"

namespace wardsim {

void CollectAllZoneMoneyRewardedAd::CollectAllZoneMoneyRewarded() const {
    Offers::WatchVideo(*this, [] {
        // Read inside the callback, so it is the zone where the player is then.
        const int zoneId = PlayerBehavior::Instance().currentZoneID;
        LevelController::GetZone(zoneId).PickAllMoney();
        Analytics::SendCustomEvent(fmt::format("Room_{}_Magnet_Ad", zoneId));
    });
}

}  // namespace wardsim
