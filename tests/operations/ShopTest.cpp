/*
 * Checks the lobby's shop as it opens, sells its stock, offers a refill and opens again. One test
 * lets patients buy until nothing is left and then boots twice more to see what was kept; the
 * other starts from an empty shelf and restocks with a ticket. Both work out the stock from the
 * count of sold items in the save.
 */
#include "interface/RefillPanelBehaviour.h"
#include "operations/OperationsTest.h"
#include "operations/stations/TucShopBehaviour.h"

namespace wardsim {
namespace {

class ShopTest : public OperationsTest {
protected:
    static TucShopBehaviour& Shop() { return *Lobby().Shop(); }
    // With 12 items on the shelf and 5 sold, 7 are left. The cast makes the size signed before the
    // subtraction.
    static int Stock() { return static_cast<int>(Shop().shopItemsSet.size()) - Shop().Save().soldItems; }
    static bool IsSelling() { return Shop().IsOpened(); }
    static bool IsRefillOffered() { return Page().RefillPanel()->IsLive(); }
};

TEST_F(ShopTest, AShopQuitBeforeItsFirstRestockOpensSellsOutAndKeepsItsPile) {
    BootWorking(/*nurses=*/2, [] { Shop().OnPurchaseCompleted(); });
    ASSERT_TRUE(RunUntil(IsSelling, 30));
    // Read as soon as the shop opens, since the stock falls with each sale.
    const int takings = Stock() * Shop().itemPrice;
    ASSERT_TRUE(RunUntil(IsRefillOffered, 1200));
    EXPECT_EQ(Shop().moneyStackAmount, takings);
    for (const VisitorBehaviour* patient : Lobby().Spawner()->SpawnedVisitors()) {
        EXPECT_NE(patient->CurrentState(), VisitorState::BuyState);
    }

    QuitAndBoot();
    EXPECT_EQ(Shop().moneyStackBehaviour->CollectedMoney(), takings);
    RunFor(0.5f);
    SaveAndBoot();  // while the start is still showing the shelf being filled
    ASSERT_TRUE(RunUntil(IsRefillOffered, 15));
    RunFor(2);
    EXPECT_FALSE(IsSelling());
    EXPECT_EQ(Stock(), 0);
}

TEST_F(ShopTest, ARefillTakesOneTicketAndOnlyIfThereIsOne) {
    BootAfterTutorial([] {
        Shop().onceOpened = Shop().staffPresent = true;
        SetActive(Shop().shopItemsSet, false);
    });
    ASSERT_TRUE(RunUntil(IsRefillOffered, 5));
    RefillPanelBehaviour& panel = *Page().RefillPanel();
    panel.UseSkipIt();
    EXPECT_EQ(Shop().staff->CurrentState(), NurseState::CloseShop);

    // Two tickets meet two requests, a tap and a direct call, and 2 - 1 = 1 must remain.
    CurrenciesController::Set(Currency::Type::SkipIt, 2);
    RunFor(0.5f);
    Tap(*panel.buyBtnSkipIt);
    panel.UseSkipIt();
    ASSERT_TRUE(RunUntil(IsSelling, 10));
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::SkipIt), 1);
    EXPECT_EQ(Stock(), Shop().shopItemsSet.size());
    EXPECT_FALSE(IsRefillOffered());
}

}  // namespace
}  // namespace wardsim
