/*
 * Checks the cash and magnet pickups from their appearance to the payout. The fixture boots past
 * the tutorial and flies the player onto a pickup, which opens its offer or starts its video, and
 * the tests then compare the balance, the pop-up and the pickup's active state. Two tests go round
 * the player: one moves spawn points about in front of the camera, the other calls the zone-wide
 * reward directly.
 */
#include "operations/stations/CollectAllZoneMoneyRewardedAd.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "player/GetMagnetMoney.h"
#include "player/PickupSpawners.h"
#include "player/RewardData.h"
#include "support/HospitalTest.h"
#include "world/Area.h"

namespace wardsim {
namespace {

class PickupTest : public HospitalTest {
protected:
    void SetUp() override { BootAfterTutorial(); }

    static Object& Cash() { return *ZoneAt(0).CashSpawnAreas()[0]; }
    static Object& Magnet() { return *ZoneAt(0).MagnetSpawnArea()[0]; }

    // The pickup comes to whichever point is in view.
    void StandOn(const Object& pickup) {
        FlyTo(pickup.Position());
        // The pickup may not be there on arrival, so the wait is for it to turn active, and the
        // short run after that gives its offer time to open.
        ASSERT_TRUE(RunUntil([&] { return pickup.IsActive(); }, 15));
        RunFor(0.6f);
    }
};

TEST_F(PickupTest, CashPaysOnceAndStaysAwayForHalfAMinute) {
    StandOn(Cash());
    Tap(*Page().CollectMoneyBtn());
    WatchVideo();
    // A second claim on the same pickup, made past the button, must add nothing to the 500.
    Cash().Get<RewardData>().WatchAd();
    WatchVideo();
    EXPECT_EQ(Money(), 500);
    EXPECT_FALSE(Page().CollectMoneyPopup()->IsActive());

    // Absent after 27 s and present after 31 s brackets the half minute with a little slack on
    // both sides.
    RunFor(27);
    EXPECT_FALSE(Cash().IsActive());
    RunFor(4);
    EXPECT_TRUE(Cash().IsActive());
}

TEST_F(PickupTest, TicketIsSpentOnlyWhenHeld) {
    // The amount expected at the end is read from this zone, although the pickup taken is one of
    // zone 0's.
    ZoneAt(5).Unlock();
    StandOn(Cash());
    Cash().Get<RewardData>().UseSkipIt();
    // Without a ticket the call must neither pay nor take the balance of tickets below zero; with
    // two held, one use leaves 1.
    EXPECT_EQ(Money(), 0);

    CurrenciesController::Add(Currency::Type::SkipIt, 2);
    Step();
    Tap(*Page().CollectMoneySkipIt());
    EXPECT_EQ(Money(), ZoneAt(5).CashRewardAmountReference());
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::SkipIt), 1);
}

TEST_F(PickupTest, OfferClosesWhenThePickupMovesAwayAndOpensAgainAtFullSize) {
    StandOn(Cash());
    ASSERT_TRUE(Page().CollectMoneyPopup()->IsActive());
    Cash().SetActive(false);
    Step(3);
    EXPECT_FALSE(Page().CollectMoneyPopup()->IsActive());

    Cash().SetActive(true);
    RunFor(0.5f);
    ASSERT_TRUE(Page().CollectMoneyPopup()->IsActive());
    // The pop-up must be back at a scale of exactly 1, whatever scale its closing left behind.
    EXPECT_EQ(Page().CollectMoneyPopup()->Child(0).LocalScale(), Vec3(1));
}

TEST_F(PickupTest, MagnetCollectsEveryPile) {
    ZoneAt(0).Counter()->OnMoneyAdded(30, true);
    Chair(1, 1).OnMoneyAdded(200, true);
    StandOn(Magnet());
    WatchVideo();
    // The counter's 30 in zone 0 and the chair's 200 in zone 1 make 230, so one magnet reaches
    // across zones.
    EXPECT_EQ(Money(), 230);
    EXPECT_EQ(ZoneAt(1).CollectedMoney(), 0);
    EXPECT_FALSE(Magnet().IsActive());
}

// Nearby, but not on it, which would start its video.
TEST_F(PickupTest, TheMagnetSaysWhatThePilesHoldAndKeepsItsLastFigureWhenTheyAreEmpty) {
    FlyTo(Magnet().Position() + Vec3(8, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return Magnet().IsActive(); }, 15));
    const Text& label = *Magnet().Get<GetMagnetMoney>().amount;
    EXPECT_EQ(label.GetText(), "$0");

    Chair(1, 1).OnMoneyAdded(200, true);
    EXPECT_EQ(label.GetText(), "$200");
    ZoneAt(1).ForEachMoneyStack([](MoneyStackBehaviour& pile) { pile.PickMoney(); });
    // Long enough for the label to be refreshed with a total of nothing, which must not replace
    // the last figure.
    RunFor(12);
    EXPECT_TRUE(Magnet().IsActive());
    EXPECT_EQ(label.GetText(), "$200");
}

TEST_F(PickupTest, TheNearestPointInViewIsChosenAmongThoseThatAreOpen) {
    const Object& camera = Camera::Main()->GetObject();
    // Places a point relative to the camera; a negative `ahead` puts it behind, out of view.
    const auto put = [&](Object* point, float ahead, float aside = 0) {
        point->SetPosition(camera.Position() + camera.Forward() * ahead + camera.Right() * aside);
        return point;
    };
    const auto chosen = [] { return CashSpawning::Instance().GetOpenZoneSpawnArea(); };
    const auto& lobby = ZoneAt(0).CashSpawnAreas();
    for (const Zone* zone : TheLevel().zones) {
        for (Object* point : zone->CashSpawnAreas()) put(point, -5);
    }
    // One point is too far to the side to be seen and the other is in plain view but in a locked
    // room, so neither may be chosen.
    put(ZoneAt(1).CashSpawnAreas()[0], 20, 30);
    Object* inLockedRoom = put(ZoneAt(2).CashSpawnAreas()[0], 20);
    EXPECT_EQ(chosen(), nullptr);

    // Each area brings one more of the corridor's points into play.
    for (size_t i = 0; i < lobby.size(); i++) put(lobby[i], 90 - 10 * static_cast<float>(i));
    EXPECT_EQ(chosen(), lobby[0].Get());
    for (Area* area : TheLevel().areas) {
        area->SetOpened(true);
        EXPECT_EQ(chosen(), lobby.at(area->id + 1).Get());
    }
    // At 20 ahead this point is nearer than the chosen lobby point, so opening its room is enough
    // to make it win.
    ZoneAt(2).SetOpened(true);
    EXPECT_EQ(chosen(), inLockedRoom);
}

TEST_F(PickupTest, TheZoneMagnetTakesOnlyThePilesOfThePlayersZone) {
    ZoneAt(0).Counter()->OnMoneyAdded(30, true);
    Chair(1, 1).OnMoneyAdded(200, true);
    // With the player counted in zone 1, the chair's 200 is collected and the counter's 30 in zone
    // 0 stays out of the sum.
    Player().currentZoneID = 1;
    Object::Create("Button").Add<CollectAllZoneMoneyRewardedAd>().CollectAllZoneMoneyRewarded();
    EXPECT_EQ(Money(), 0);
    WatchVideo();
    EXPECT_EQ(Money(), 200);
}

}  // namespace
}  // namespace wardsim
