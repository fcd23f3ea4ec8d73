#include "core/Sounds.h"
#include "platform/audio/SoundPlayer.h"
#include "support/HospitalTest.h"

namespace wardsim {
namespace {

class NewGameTest : public HospitalTest {
protected:
    static PurchaseShop& Building() { return *TheLevel().shopEntrance; }

    void WatchIntro() {
        ASSERT_TRUE(RunUntil([] { return !TheLevel().ambulance; }, 15));
    }
};

TEST_F(NewGameTest, IntroLeadsToTheStarterMoneyAndTheBuilding) {
    Boot();
    EXPECT_FALSE(Page().joystick->IsLive());
    WatchIntro();
    EXPECT_LT(glm::distance(Player().Position(), Vec3(-100.53f, 0.97f, -130.83f)), 0.1f);
    EXPECT_FALSE(ZoneAt(0).counter->Pad());

    FlyTo(Building().moneyStackBehaviour->Position());
    EXPECT_EQ(Money(), 350);
    Buy(Building());
    EXPECT_EQ(Money(), 350 - Building().priceAmount);
    EXPECT_EQ(SoundPlayer::PlayCount(Sounds::kTableOpen), 1);
    EXPECT_TRUE(Page().levelUpTopBar->IsActive());

    RunFor(1);
    Buy(*ZoneAt(0).counter);
    EXPECT_EQ(LevelUpManager::Current().currentStars, 3);
}

TEST_F(NewGameTest, UnboughtBuildingKeepsWhatWasPaidAndOffersTheMoneyAgain) {
    Boot();
    WatchIntro();
    SetMoney(10);
    FlyTo(Building().Pad()->Position());
    RunFor(2);

    QuitAndBoot();
    EXPECT_EQ(Building().placedCurrencyAmount, 10);
    EXPECT_EQ(Building().moneyStackBehaviour->CollectedMoney(), 350);
}

}  // namespace
}  // namespace wardsim
