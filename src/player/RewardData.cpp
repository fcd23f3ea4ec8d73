/*
 * Takes a reward pickup from the player's touch to the payout. Cash opens its offer at once, and a
 * video or a ticket turns that into money; the magnet shows its pad first, and its video empties
 * the piles. The flags and the last sum in `shared` outlive a single pickup. Each grant sets its
 * flag, restarts the matching spawner and switches the pickup off.
 */
#include "player/RewardData.h"

#include "core/CurrenciesHelper.h"
#include "core/GameEvents.h"
#include "core/Offers.h"
#include "core/Sounds.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Log.h"
#include "player/BoosterPadFiller.h"
#include "player/GetMagnetMoney.h"
#include "player/PickupSpawners.h"
#include "player/PlayerBehavior.h"
#include "services/Analytics.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/MoneyStackBehaviour.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr int kCashShowerReplays = 6;  // seen as a shower, as well as ten for every unit of money would be

void ForEveryPile(const Function<void(MoneyStackBehaviour&)>& visit) {
    for (const Ref<Zone>& zone : LevelController::CurrentLevel()->zones) zone->ForEachMoneyStack(visit);
}

// A zone that is still locked refreshes the remembered sum, while an opened one leaves it alone.
// If a locked zone gives 800, then 800 is offered and stored, and it is offered again once that
// zone is open. With no zone to unlock the offer is 500, and the stored sum is not touched.
int CashOnOffer() {
    const Zone* zone = LevelController::CurrentLevel()->currentUnlockingZone;
    if (!zone) return RewardData::kFirstCashReward;
    if (!zone->IsOpened()) RewardData::shared->lastCashReward = zone->CashRewardAmountReference();
    return RewardData::shared->lastCashReward;
}

}  // namespace

void RewardData::OnEnable() {
    if (spawnType != SpawnType::Magnet) return;
    MoneyStackBehaviour::MoneyChange().Add(*this, &RewardData::UpdateMagnetMoney);
    UpdateMagnetMoney();
}

void RewardData::OnDisable() { MoneyStackBehaviour::MoneyChange().Remove(*this); }

int64_t RewardData::MoneyInPiles() {
    int64_t total = 0;
    ForEveryPile([&](const MoneyStackBehaviour& pile) { total += pile.CollectedMoney(); });
    return total;
}

// With the piles empty the label keeps what it said last.
void RewardData::UpdateMagnetMoney() {
    const int64_t total = MoneyInPiles();
    if (magnetMoney && total > 0) magnetMoney->UpdateText(CurrenciesHelper::Saturate(total));
}

void RewardData::OnTriggerEnter(Collider& other) {
    if (!PlayerBehavior::Of(other)) return;
    Happened().pickupReached(*this);
    if (spawnType == SpawnType::Magnet) {
        fillObject->SetActive(true);
    } else {
        OpenOffer();
    }
}

// It also comes when the spawner takes the pickup from under the player.
void RewardData::OnTriggerExit(Collider& other) {
    if (!PlayerBehavior::Of(other)) return;
    if (spawnType == SpawnType::Magnet) {
        fillObject->Disable();
    } else {
        CloseOffer();
    }
}

void RewardData::OpenOffer() {
    cashReward = CashOnOffer();
    isOffering = true;
    Happened().cashOffered(*this, cashReward);
}

void RewardData::CloseOffer() {
    // Reading and clearing the flag in one step announces the withdrawal once, even when a grant
    // closes the offer and the trigger exit follows.
    if (!std::exchange(isOffering, false)) return;
    Happened().cashOfferWithdrawn(*this);
}

void RewardData::WatchAd() {
    // The sum is captured when the video is asked for, so a later OpenOffer cannot change what is
    // paid. Walking away does not cancel the payment either; only a set hasGainedCash does.
    Offers::WatchVideo(*this, [this, offered = cashReward] {
        if (spawnType == SpawnType::Magnet) {
            GrantMagnet();
        } else if (!shared->hasGainedCash) {
            Log::Trace("CashCollected_{}_Ad", offered);
            GrantCash(offered, "CashCollected_Ad");
        }
    });
}

void RewardData::UseSkipIt() {
    // The test for an open offer comes first, so that no ticket is spent when there is nothing to
    // collect.
    if (!isOffering || !Offers::SpendTicket()) return;
    SoundPlayer::PlaySound(Sounds::kButton);
    GrantCash(cashReward, "CashCollect_SkipIt");
}

void RewardData::GrantCash(int amount, const char* eventName) {
    // While this stays set, a cash video that ends later pays nothing.
    shared->hasGainedCash = true;
    AddMoney(amount);
    CloseOffer();
    CashSpawning::Instance().RestartSpawning();
    Analytics::SendToBoth(eventName);
    SetActive(false);
}

void RewardData::GrantMagnet() {
    fillObject->Disable();
    shared->hasGainedMagnet = true;
    ForEveryPile([](MoneyStackBehaviour& pile) { pile.PickMoney(); });
    MagnetSpawning::Instance().RestartSpawning();
    Analytics::SendToBoth("MagnetCollected_Ad");
    SetActive(false);
}

void RewardData::AddMoney(int moneyAmount) {
    PlayerBehavior& player = PlayerBehavior::Instance();
    SoundPlayer::PlaySound(Sounds::kCashbox);
    Offers::PayReward(moneyAmount, player.Position());
    player.PlayMoneyShower(kCashShowerReplays);
}

}  // namespace wardsim
