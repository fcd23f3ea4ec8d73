/*
 * Collects a VIP's bill: at face value, times five for a video, or doubled for a ticket.
 * Initialise stores the visitor, the amount and the payout position. All three claims go through
 * TakeBill, which marks the visitor as paid before money moves, and then send the visitor away and
 * hide the panel.
 */
#include "interface/ClaimVIPBehaviour.h"

#include <string>

#include "core/Offers.h"
#include "core/Sounds.h"
#include "core/UIController.h"
#include "interface/UIGame.h"
#include "operations/patients/VisitorBehaviour.h"
#include "platform/audio/Haptics.h"
#include "platform/ui/Text.h"
#include "player/PlayerBehavior.h"
#include "services/Analytics.h"

namespace wardsim {
namespace {

constexpr int kReplaysPerBillMoney = 10;  // of the money particle, whatever the bill is paid with
constexpr int kVideoMultiplier = 5;
constexpr int kTicketMultiplier = 2;

}  // namespace

void ClaimVIPBehaviour::Initialise(int bill, Vec3 position, VisitorBehaviour& vip) {
    UIController::GamePage<UIGame>().ChangeAllBtns();
    billAmount = bill;
    billAmountText->SetText(std::to_string(bill));
    claimText->SetText(std::to_string(bill));
    claimText5x->SetText(std::to_string(bill * kVideoMultiplier));
    visitor = vip;
    visit = vip;
    worldPos = position;
}

void ClaimVIPBehaviour::Claim() {
    if (TakeBill(1)) CloseBriefcaseAndLeave();
}

void ClaimVIPBehaviour::Claim5x() {
    if (!IsBillDue()) return;
    Offers::WatchVideo(*this, [this] {
        // The bill may have been settled, or the visitor gone, while the video ran, so TakeBill
        // checks again.
        if (!TakeBill(kVideoMultiplier)) return;
        CloseBriefcaseAndLeave();
        Analytics::SendToBoth("Vip_Claim5x_Ad");
    });
}

void ClaimVIPBehaviour::ClaimBySkipIt() {
    // The bill is checked first, so no ticket is spent when nothing is due.
    if (!IsBillDue() || !Offers::SpendTicket()) return;
    TakeBill(kTicketMultiplier);
    visitor->Leaving();
    SetActive(false);
}

void ClaimVIPBehaviour::Disable() {
    UIController::GamePage<UIGame>().EnableJoystick();
    SetActive(false);
}

// The lifetime is tested first, so that a visitor who is gone isn't dereferenced.
bool ClaimVIPBehaviour::IsBillDue() const { return visit && !visitor->hasPaidBill; }

bool ClaimVIPBehaviour::TakeBill(int multiplier) {
    if (!IsBillDue()) return false;
    visitor->hasPaidBill = true;
    AddMoney(billAmount * multiplier);
    return true;
}

void ClaimVIPBehaviour::CloseBriefcaseAndLeave() {
    visitor->CloseBriefcase();
    // The lambda keeps its own reference, as Initialise may replace the member within the half
    // second.
    visitor->After(0.5f, [this, vip = visitor] {
        vip->PutBriefcaseAway();
        vip->Leaving();
        SetActive(false);
    });
}

void ClaimVIPBehaviour::AddMoney(int moneyAmount) const {
    SoundPlayer::PlaySound(Sounds::kMoneyPickUp);
    Offers::PayReward(moneyAmount, worldPos);
    Haptics::Play();
    // Sized from the plain bill, not the payout: a bill of 20 passes 200 for each kind of claim.
    PlayerBehavior::Instance().PlayMoneyShower(billAmount * kReplaysPerBillMoney);
}

}  // namespace wardsim
