/*
 * Leaves the balance to CurrenciesController and the videos to AdsManager, and adds the price of
 * one ticket, the button sound and the money text.
 */
#include "core/Offers.h"

#include "core/CurrenciesController.h"
#include "core/FloatingTextController.h"
#include "core/Sounds.h"
#include "platform/audio/SoundPlayer.h"
#include "services/AdsManager.h"

namespace wardsim::Offers {

bool HasTicket() { return CurrenciesController::HasAmount(Currency::Type::SkipIt, 1); }

bool SpendTicket() {
    // A false result means that nothing was taken, so a caller must grant the offer only on true.
    if (!HasTicket()) return false;
    CurrenciesController::Subtract(Currency::Type::SkipIt, 1);
    return true;
}

void WatchVideo(Lifetime owner, Action onReward) {
    SoundPlayer::PlaySound(Sounds::kButton);
    AdsManager::ShowRewardBasedVideo(owner, [onReward = std::move(onReward)](bool hasReward) {
        if (hasReward) onReward();
    });
}

void PayReward(int amount, Vec3 position) {
    // Keeps the text off the point itself: a reward at (5, 0, 5) is shown at (5, 1, 7).
    constexpr Vec3 kTextOffset{0, 1, 2};
    CurrenciesController::Add(Currency::Type::Money, amount);
    FloatingTextController::SpawnMoneyText(amount, position + kTextOffset);
}

}  // namespace wardsim::Offers
