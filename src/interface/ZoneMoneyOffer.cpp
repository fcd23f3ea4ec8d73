/*
 * Offers the money lying in the player's zone through a video form and a ticket form of one
 * button. UpdateCollectedZoneMoney shows at most one form, and both ways of paying end in Collect,
 * which empties the zone, refreshes the forms and reports the event.
 */
#include "interface/ZoneMoneyOffer.h"

#include <fmt/core.h>

#include "core/CurrenciesHelper.h"
#include "core/Offers.h"
#include "core/Sounds.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/ui/Text.h"
#include "player/PlayerBehavior.h"
#include "services/Analytics.h"
#include "world/LevelController.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr int kLeastOffered = 250;

Zone* PlayersZone() {
    const PlayerBehavior* player = PlayerBehavior::FindInstance();
    return player ? &LevelController::GetZone(player->currentZoneID) : nullptr;
}

// The amount is written only when the form is shown; a hidden form keeps its old text.
void ShowForm(Text& amountText, int amount, bool shown) {
    if (shown) amountText.SetText(CurrenciesHelper::Format(amount));
    amountText.GetObject().Parent()->SetActive(shown);
}

}  // namespace

void ZoneMoneyOffer::UpdateCollectedZoneMoney() {
    const Zone* zone = PlayersZone();
    const int amount = zone ? zone->CollectedMoney() : 0;
    // With no player the amount is 0, so both forms hide, as they do at 249; at 250 holding a
    // ticket decides which one appears.
    const bool isOffered = amount >= kLeastOffered;
    ShowForm(*collectedZoneMoneyText, amount, isOffered && !Offers::HasTicket());
    ShowForm(*collectedZoneMoneySkipItText, amount, isOffered && Offers::HasTicket());
}

void ZoneMoneyOffer::CollectAllZoneMoneyRewarded() {
    Offers::WatchVideo(*this, [this] { Collect("ZoneCashCollectAd_"); });
}

void ZoneMoneyOffer::CollectAllZoneMoneySkipIt() {
    SoundPlayer::PlaySound(Sounds::kButton);
    // Money is collected only if the ticket was really spent.
    if (Offers::SpendTicket()) Collect("ZoneCashCollectSkipIt_");
}

void ZoneMoneyOffer::Collect(std::string_view eventPrefix) {
    const Zone& zone = *PlayersZone();
    zone.PickAllMoney();
    // Follows the pick, so that the forms are judged by what is left.
    UpdateCollectedZoneMoney();
    Analytics::SendToBoth(fmt::format("{}{}", eventPrefix, zone.Id()));
}

}  // namespace wardsim
