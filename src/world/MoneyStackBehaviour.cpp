/*
 * Keeps a pile of money and the bills that show it. Adding money only raises the amount; OnUpdate
 * then lays one bill at a time until the display has caught up, and after that pays the pile out
 * if the player is standing there. Changes to the amount go through SetAmount, which also copies
 * it to the owner, so the two figures stay equal.
 */
#include "world/MoneyStackBehaviour.h"

#include "core/CurrenciesController.h"
#include "core/FloatingTextController.h"
#include "core/GameEvents.h"
#include "core/SaveController.h"
#include "core/Sounds.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Random.h"
#include "platform/time/TweenService.h"
#include "player/PlayerBehavior.h"

namespace wardsim {
namespace {

constexpr Vec3 kBillScale{1, 1.5f, 1};
constexpr Vec3 kAmountTextOffset{0, 6, 2};
constexpr float kStarterSpawnDelay = 0.005f;

PerRun<Event<>> moneyChange;

void RefreshZoneMoneyLabel() { Happened().zoneMoneyChanged(); }

}  // namespace

Event<>& MoneyStackBehaviour::MoneyChange() { return *moneyChange; }

void MoneyStackBehaviour::Initialise(MoneyStackOwner& newOwner, bool restoreSavedAmount) {
    // A repeated call for the same owner must do nothing. The owner's amount already mirrors the
    // pile, so adding it again would turn 50 into 100.
    if (owner == &newOwner) return;
    owner = newOwner;
    // Money that came in before there was an owner is kept: 30 in the pile and 50 saved make 80.
    // The sum is taken in 64 bits and narrowed in SetAmount.
    SetAmount(int64_t{collectedMoney} + (restoreSavedAmount ? newOwner.moneyStackAmount : 0));
    if (collectedMoney > 0) RefreshZoneMoneyLabel();
}

void MoneyStackBehaviour::InitialiseStarterPile(MoneyStackOwner& building) {
    // OnUpdate lays at most one bill per call, so with so short a delay nearly every update adds
    // one.
    spawnDelay = kStarterSpawnDelay;
    Initialise(building);
}

void MoneyStackBehaviour::SetAmount(int64_t amount) {
    collectedMoney = CurrenciesHelper::Saturate(amount);
    if (owner) owner->moneyStackAmount = collectedMoney;
}

void MoneyStackBehaviour::AddMoney(int amount, bool byStaff) {
    SetAmount(int64_t{collectedMoney} + amount);
    MoneyChange()();
    Happened().pileChanged(*this, amount, !byStaff);
    SaveController::MarkAsSaveIsRequired();
    RefreshZoneMoneyLabel();
}

void MoneyStackBehaviour::MultiplyMoney(int factor) {
    // Adds only the difference: a pile of 40 with factor 3 gains 80 and ends at 120. Passing
    // byStaff keeps the gain from being reported as the player's.
    AddMoney(CurrenciesHelper::Saturate(int64_t{collectedMoney} * (factor - 1)), /*byStaff=*/true);
}

void MoneyStackBehaviour::PickMoney() {
    const int amount = collectedMoney;
    if (amount <= 0) return;

    // Emptied before the money is credited, so whatever runs in response sees zero, and a nested
    // PickMoney returns at once.
    SetAmount(0);
    CurrenciesController::Add(Currency::Type::Money, amount);
    SaveController::MarkAsSaveIsRequired();
    isCaseConditionsDone = false;
    MoneyChange()();
    Happened().pileChanged(*this, -amount, /*byPlayer=*/true);
    SoundPlayer::PlaySound(Sounds::kMoneyPickUp);
    FloatingTextController::SpawnMoneyText(amount, Position() + kAmountTextOffset);
    After(0.1f, RefreshZoneMoneyLabel);
    SendBillsToPlayer();
    Happened().moneyPicked(*this);
}

void MoneyStackBehaviour::ShowMoneyPopUp() { Happened().pileDoublingOffered(*this); }

void MoneyStackBehaviour::CloseMoneyPopUp() { Happened().pileDoublingWithdrawn(); }

// The player collects only once the last bill is shown.
void MoneyStackBehaviour::OnUpdate() {
    const bool billsMissing = AreBillsMissing();
    // The wait set by the last bill also holds back the collection, by one spawnDelay.
    if ((!billsMissing && !isPlayerInZone) || Time::Now() < nextBillTime) return;
    if (billsMissing) {
        SpawnBill();
    } else {
        PickMoney();
    }
}

void MoneyStackBehaviour::OnDisable() {
    LeaveLiveList();
    // A disabled pile may get no exit event. Left set, the flag would pay the pile out on its
    // return with nobody there.
    isPlayerInZone = false;
}

void MoneyStackBehaviour::OnTriggerEnter(Collider& other) {
    if (isActive && PlayerBehavior::Of(other)) isPlayerInZone = true;
}

void MoneyStackBehaviour::OnTriggerExit(Collider& other) {
    if (PlayerBehavior::Of(other)) isPlayerInZone = false;
}

bool MoneyStackBehaviour::AreBillsMissing() const {
    // Rounds down and stops at the number of slots. If a bill stood for 10, an amount of 37 would
    // show three, or two with only two slots. A smaller amount shows none but can still be
    // collected.
    return BillsShown() < std::min(collectedMoney / kMoneyForStack, static_cast<int>(stackElementsHolders.size()));
}

void MoneyStackBehaviour::SpawnBill() {
    if (!moneyPool.GetSettings().source) {  // many piles never see a bill
        moneyPool = Pool({.source = moneyPrefab, .initialSize = 3, .container = GetObject()});
        activeMoneyElements.reserve(stackElementsHolders.size());
    }
    // Bills fill the slots in order, so the number shown is the next index. Call this only while
    // AreBillsMissing holds, which keeps the index in range.
    const Slot& slot = stackElementsHolders[activeMoneyElements.size()];
    Object& bill = moneyPool.TakeInactive();
    bill.SetLocalPosition(slot.position);
    bill.SetLocalEuler({0, slot.yaw, 0});
    bill.SetLocalScale(0);
    bill.SetActive(true);
    TweenService::Scale(bill, kBillScale, 0.3f).SetEase(Ease::BackOut);

    activeMoneyElements.emplace_back(bill);
    nextBillTime = Time::Now() + spawnDelay;
}

void MoneyStackBehaviour::SendBillsToPlayer() {
    // The flight is only for show, so it takes no draws from the generator used for the rules.
    Random& random = Random::Cosmetic();
    Object& player = PlayerBehavior::Instance().GetObject();
    // The list is emptied while the bills are still flying, so money earned meanwhile is laid from
    // the first slot again.
    for (; !activeMoneyElements.empty(); activeMoneyElements.pop_back()) {
        Object& bill = *activeMoneyElements.back();
        TweenService::Scale(bill, 0.0f, random.Range(0.6f, 1.4f)).SetEase(Ease::SineIn);
        const auto up = static_cast<float>(random.Between(5, 19));
        const auto side = static_cast<float>(random.Between(-1, 0));
        TweenService::BezierFollow(bill, player, up, side, random.Range(0.4f, 1))
            .SetEase(Ease::SineIn)
            .OnComplete([&bill] {
                // Turned off only on arrival, since the pool may hand out an inactive bill again.
                bill.SetActive(false);
                PlayerBehavior::Instance().PlayMoneyPickUpParticle();
            });
    }
}

}  // namespace wardsim
