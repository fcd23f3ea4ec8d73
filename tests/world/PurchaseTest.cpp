/*
 * Covers the ways to pay and to be paid: standing on a pad, watching a video, holding a timed fill
 * and collecting a pile, with a price button at the end. Stall is the smallest thing that can be
 * bought, and it counts its completions so that a second one shows up. Most tests put one on the
 * free floor, offer it, walk the player there and compare his balance with the amount placed. Pads
 * come from a pool, so one pad can serve several stalls in turn.
 */
#include "core/CurrencyButtonBehaviour.h"
#include "interface/TableZoneAdButtonBehaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/HospitalTest.h"
#include "world/WashingMachineUpgradeFiller.h"

namespace wardsim {
namespace {

// Something for sale on the lobby's free floor.
class Stall : public PurchaseObject {
public:
    int completions = 0;

    void Offer(PadKind kind = PadKind::Table) { OfferPad(kind, {}, false); }
    // Takes the pad, places it and initialises it step by step, so that it can be set up for a
    // video.
    void OfferWithVideo() {
        PurchaseAreaBehaviour& taken = TakePad(PadKind::TableArea);
        PlacePad(taken, Position());
        taken.Initialise(*this, false, kWhite, true);
    }
    void OnPurchaseCompleted() override {
        isOpened = true;
        completions++;
        // Gives the pad back, which lets the next stall receive the same one.
        ReleasePad(true);
    }
};

class PurchaseTest : public HospitalTest {
protected:
    static constexpr Vec3 kSpot{-96, 0.97f, -78};
    // The two spots are 12 apart, so he is well off one pad when he stands at the other.
    static constexpr Vec3 kAway{-96, 0.97f, -66};

    void SetUp() override { BootAfterTutorial(); }

    static Stall& AddStall(int price, Vec3 position = kSpot) {
        auto& stall = Object::Create("Stall").Add<Stall>();
        stall.GetObject().SetPosition(position);
        stall.SetPrice(price);
        stall.SetUnlocked(true);
        return stall;
    }
};

TEST_F(PurchaseTest, MoneyFlowsInGrowingStepsAndAddsUpInEveryFrame) {
    Stall& stall = AddStall(100);
    stall.Offer();
    SetMoney(1000);
    FlyTo(kSpot);

    std::vector<int> steps;
    for (int frame = 0; frame < 200; frame++) {
        const int before = stall.PlacedCurrencyAmount();
        Step();
        // Checked in each frame, so money may not vanish or appear even in the middle of a
        // payment.
        ASSERT_EQ(Money() + stall.PlacedCurrencyAmount(), 1000);
        if (stall.PlacedCurrencyAmount() != before) steps.push_back(stall.PlacedCurrencyAmount() - before);
    }
    // The steps from 1 to 13 add up to 91, so the last one is cut from 14 to the 9 still owed.
    EXPECT_EQ(steps, std::vector({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 9}));
    EXPECT_EQ(stall.completions, 1);
}

TEST_F(PurchaseTest, PaysOnlyWhileStandingOnAnUnblockedPad) {
    Stall& stall = AddStall(100);
    stall.Offer();
    SetMoney(10);
    FlyTo(kAway);  // straight across it
    RunFor(1);
    EXPECT_EQ(Money(), 10);

    stall.Lock();
    FlyTo(kSpot);
    RunFor(1);
    EXPECT_EQ(Money(), 10);

    // He is already standing there, and paying starts without his having to step off and on again.
    stall.Unlock();
    RunFor(1.5f);
    EXPECT_EQ(stall.Pad()->amountText->GetText(), "90");
    // 10 of 100 is paid, which leaves 90 to show and fills a tenth.
    EXPECT_FLOAT_EQ(stall.Pad()->greenFillImage->fillAmount, 0.1f);

    FlyTo(kAway);
    SetMoney(10);
    RunFor(1);
    EXPECT_EQ(Money(), 10);
}

TEST_F(PurchaseTest, NothingLeftToPayCompletesAndCostsNothing) {
    struct Case {
        int price, paid;
        bool opened;
        PadKind kind;
    };
    SetMoney(50);
    // He stands there before the first offer, so each pad appears under his feet.
    FlyTo(kSpot);
    // Paid in full, overpaid, priced at nothing, opened already, and of a kind that is free.
    for (const Case each : {Case{100, 100, false, PadKind::Table}, Case{100, 130, false, PadKind::Table},
                            Case{0, 0, false, PadKind::Table}, Case{100, 0, true, PadKind::Table},
                            Case{100, 0, false, PadKind::SecretaryFree}}) {
        Stall& stall = AddStall(each.price);
        stall.SetPlaced(each.paid);
        stall.SetOpened(each.opened);
        stall.Offer(each.kind);  // from the second on, the pad comes back from its pool under the player
        // With no price there is nothing to divide by, and the fill must still be a plain 0.
        if (each.price == 0) EXPECT_EQ(stall.Pad()->greenFillImage->fillAmount, 0);
        RunFor(1.5f);
        EXPECT_EQ(stall.completions, 1) << each.price << " " << each.paid;
        EXPECT_EQ(Money(), 50);
    }
}

TEST_F(PurchaseTest, PadThatWentBackToItsPoolIsNoLongerItsOwners) {
    Stall& first = AddStall(1000);
    first.Offer();
    SetMoney(1000);
    FlyTo(kSpot);
    RunFor(0.7f);

    PurchaseAreaBehaviour* pad = first.Pad();
    // Sent back directly and not through its owner, so the first stall still has its old link to
    // it.
    pad->Disable();
    const int balance = Money();
    Stall& second = AddStall(70, kAway);
    second.Offer();
    // The rest proves something only if the pool hands out the very same pad.
    ASSERT_EQ(second.Pad(), pad);

    // None of these calls on the former owner may reach the pad, which must still ask for the
    // second stall's 70.
    first.Lock();
    first.PlaceCurrency(1);
    first.OnPurchaseCompleted();
    RunFor(1);
    EXPECT_TRUE(pad->IsPayable());
    EXPECT_EQ(pad->amountText->GetText(), "70");
    EXPECT_EQ(Money(), balance);
}

TEST_F(PurchaseTest, VideoPaysTheRest) {
    const TableZoneAdButtonBehaviour& button = *Page().ZoneAdButton();
    Stall& stall = AddStall(100);
    stall.SetPlaced(40);
    stall.OfferWithVideo();

    stall.Lock();
    FlyTo(kSpot);
    EXPECT_FALSE(button.IsActive());
    // Leaves before the unlocking, so that he steps onto a pad that is open.
    FlyTo(kAway);
    stall.Unlock();
    FlyTo(kSpot);
    RunFor(0.5f);

    Tap(*button.GetObject().FindInChildren<Button>());
    WatchVideo();
    EXPECT_EQ(stall.completions, 1);
    // 40 was paid before and the video covers the other 60, while his balance stays at 0.
    EXPECT_EQ(stall.PlacedCurrencyAmount(), 100);
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(button.IsLive());
}

TEST_F(PurchaseTest, PileShowsABillForFiveAndPaysEverythingOnce) {
    Station& desk = *ZoneAt(0).Counter();
    MoneyStackBehaviour& pile = *desk.GetMoneyStack();
    const int slots = static_cast<int>(pile.stackElementsHolders.size());
    // The totals are 4, 5 and 1000: too little for a bill, exactly one bill, and more bills than
    // there are places, so the count stops at the number of slots.
    for (const auto& [added, bills] : {std::pair{4, 0}, {1, 1}, {995, slots}}) {
        desk.OnMoneyAdded(added, true);
        RunFor(4);
        EXPECT_EQ(pile.BillsShown(), bills);
    }
    ZoneAt(0).Initialise();  // as when the building is bought
    // Initialising the zone again must not lose the pile or count it twice.
    EXPECT_EQ(desk.Save().moneyStackAmount, 1000);

    FlyTo(pile.Position());
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(desk.Save().moneyStackAmount, 0);
    EXPECT_EQ(pile.BillsShown(), 0);

    pile.AddMoney(2'000'000'000, true);
    pile.MultiplyMoney(2);
    // Twice 2000000000 does not fit an int, so the amount must stop at the largest one and not
    // wrap round.
    EXPECT_EQ(desk.Save().moneyStackAmount, std::numeric_limits<int>::max());
}

TEST_F(PurchaseTest, ATimedFillKeepsItsProgressUntilItIsResetAndBuysOnce) {
    Stall& stall = AddStall(100);
    auto& filler = Build([](Object& object) {
                       object.Add<Image>();
                       object.Add<WashingMachineUpgradeFiller>();
                   }).Get<WashingMachineUpgradeFiller>();
    filler.Initialize(stall);
    const auto fillFor = [&](float seconds) {
        filler.StartFilling();
        RunFor(seconds);
        filler.StopFilling();
        // A pause after letting go, in which the progress must not drain away.
        RunFor(3);
    };
    fillFor(1.5f);
    filler.ResetFill();
    fillFor(1.5f);
    // The reset dropped the first 1.5 seconds, so only the second 1.5 count: three quarters of a
    // fill that takes 2 seconds.
    EXPECT_NEAR(filler.GetObject().Get<Image>().fillAmount, 0.75f, 0.02f);
    EXPECT_EQ(stall.completions, 0);
    // Half a second would finish it, and the rest shows that it does not buy again.
    fillFor(1);
    EXPECT_EQ(stall.completions, 1);
    EXPECT_FALSE(filler.IsLive());
}

TEST_F(PurchaseTest, APriceButtonLightsUpFromItsExactPrice) {
    CurrencyButtonBehaviour button;
    button.buttonImage = Object::Create("Button").Add<Image>();
    button.currencyImage = Object::Create("Icon").Add<Image>();
    button.currencyAmountText = Object::Create("Price").Add<Text>();
    button.activeBackgroundSprite = "button/green";
    // One short of the price. The label is shortened to "1.5K", so the comparison has to use the
    // amounts themselves.
    SetMoney(1499);
    button.Initialise(Currency::Type::Money, 1500);
    EXPECT_EQ(button.currencyAmountText->GetText(), "1.5K");
    EXPECT_NE(button.buttonImage->sprite, button.activeBackgroundSprite);
    SetMoney(1500);
    button.Redraw();
    EXPECT_EQ(button.buttonImage->sprite, button.activeBackgroundSprite);
}

}  // namespace
}  // namespace wardsim
