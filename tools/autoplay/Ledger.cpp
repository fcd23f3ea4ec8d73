/*
 * Audits the player's money by keeping a sorted set of the totals that observed events could have
 * led to. Audit books patients first, then level rewards, pickups and purchases, and each booking
 * replaces the set by every old sum plus every possible amount. The real wealth must then be in
 * the set, which shrinks to that one value, so doubt never carries over to the next audit.
 */
#include "autoplay/Ledger.h"

#include <fmt/format.h>

#include "operations/patients/VisitorBehaviour.h"
#include "operations/stations/RegistrationCounterBehaviour.h"
#include "operations/stations/ServiceBehavior.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "operations/stations/ServiceProvider.h"
#include "operations/stations/TucShopBehaviour.h"
#include "player/RewardData.h"
#include "world/Level.h"
#include "world/LevelUpManager.h"
#include "world/Zone.h"

namespace wardsim::autoplay {
namespace {

constexpr int kVipBill = 40;

bool IsTreated(const VisitorBehaviour& patient) {
    return patient.changedClothes && !patient.targetServiceChair && !patient.targetInsideChair;
}

}  // namespace

// What is already bought here is never booked later, as the wealth at this moment is the starting
// total.
Ledger::Ledger(const Hospital& hospital, bool videosPay)
    : hospital(hospital),
      videosPay(videosPay),
      explained{Wealth()},
      level(hospital.level.levelUpManager->currentLevel) {
    for (const Purchase& purchase : hospital.purchases) bought.push_back(purchase.IsBought());
}

// What has gone into pads still counts, so that paying changes nothing.
int64_t Ledger::Wealth() const {
    int64_t wealth = int64_t{Hospital::Money()} + hospital.MoneyInPiles();
    for (const Purchase& purchase : hospital.purchases) {
        if (purchase.object) wealth += purchase.object->PlacedCurrencyAmount();
    }
    return wealth;
}

std::string Ledger::Audit() {
    BookPatients();
    BookRewardsAndPurchases();
    const int64_t wealth = Wealth();
    // Reset even when the check fails, so that one wrong amount is reported once and not at every
    // later audit.
    const std::vector<int64_t> allowed = std::exchange(explained, {wealth});
    if (std::ranges::binary_search(allowed, wealth)) return {};
    return fmt::format("money does not add up: {} in place of {}", wealth, fmt::join(allowed, " or "));
}

void Ledger::BookPatients() {
    for (const VisitorBehaviour* patient : hospital.Patients()) {
        const Progress now{patient->zone != nullptr, IsTreated(*patient), patient->hasPaidBill,
                           patient->CurrentState() == VisitorState::BuyState};
        // A patient seen for the first time is compared with all-false progress, so whatever
        // already holds is booked at once.
        const Progress before = std::exchange(patients[patient], now);

        if (now.isRegistered && !before.isRegistered) Book(hospital.lobby.Counter()->registrationFees);
        if (now.isTreated && !before.isTreated) {
            treatedCount++;
            if (!patient->isVIP) Book(patient->zone->ServiceArea()->serviceChairBehaviours[0]->serviceProvider->amount);
        }
        if (now.hasPaidBill && !before.hasPaidBill) Book(kVipBill, {5 * kVipBill});
        if (!now.isShopping && before.isShopping) BookAnyOf({hospital.lobby.Shop()->itemPrice, 0});  // or it closed
    }
}

void Ledger::BookRewardsAndPurchases() {
    // Several levels may pass between audits: going from 2 to 4 books the rewards at indexes 2 and
    // 3.
    for (const LevelUpManager& stars = *hospital.level.levelUpManager; level < stars.currentLevel; level++) {
        const int reward = stars.levelInfos[level].rewardAmount;
        Book(reward, {2 * reward, 0});
    }

    if (!std::exchange(hasGainedCash, RewardData::shared->hasGainedCash) && hasGainedCash) {
        std::vector<int> offered;
        for (const RewardData* pickup : hospital.pickups) {
            if (pickup->CashReward() > 0) offered.push_back(pickup->CashReward());
        }
        BookAnyOf(offered);
    }

    for (size_t i = 0; i < bought.size(); i++) {
        const Purchase& purchase = hospital.purchases[i];
        if (bought[i] || !purchase.IsBought()) continue;
        bought[i] = true;
        // A pad is not booked, since the money placed on it is still counted in Wealth; the 0
        // stands for a video in place of the price.
        if (purchase.kind != Purchase::Kind::Pad) Book(-purchase.Price(), {0});
    }
}

void Ledger::Book(int amount, std::initializer_list<int> withVideo) {
    std::vector<int> amounts{amount};
    if (videosPay) amounts.insert(amounts.end(), withVideo);
    BookAnyOf(amounts);
}

// Sums 100 and 150 with amounts 50 and 0 give 100, 150 and 200. The result must stay sorted,
// because Audit searches it by bisection; an empty list of amounts would leave no sum at all.
void Ledger::BookAnyOf(const std::vector<int>& amounts) {
    std::vector<int64_t> sums;
    for (const int64_t sum : explained) {
        for (const int amount : amounts) sums.push_back(sum + amount);
    }
    std::ranges::sort(sums);
    explained.assign(sums.begin(), std::unique(sums.begin(), sums.end()));
}

}  // namespace wardsim::autoplay
