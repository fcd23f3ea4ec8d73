/*
 * Follows the chain of progress: purchases give stars, stars complete a level, and claiming the
 * level unlocks an area or a zone. Most tests load a level and a star count close to a threshold,
 * then buy something or grant stars, and some restart to see what a start makes of the save.
 * Thresholds and rewards are read from levelInfos, so those figures can change without touching
 * the tests.
 */
#include <set>

#include "interface/LevelBar.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Slider.h"
#include "support/HospitalTest.h"

namespace wardsim {
namespace {

class ProgressionTest : public HospitalTest {
protected:
    static LevelUpManager& Stars() { return LevelUpManager::Current(); }
    static int Threshold(int level) { return Stars().levelInfos[level].requiredStarsToComplete; }
    static Area& AreaAt(int id) { return *TheLevel().areas[id]; }

    static std::set<int> DrawnZones() {
        std::set<int> drawn;
        // Each call names one zone, so many calls are needed to see them all. Were two zones
        // equally likely, a hundred draws would practically never miss one.
        for (int i = 0; i < 100; i++) drawn.insert(TheLevel().GetAvailableServices().Id());
        return drawn;
    }
};

TEST_F(ProgressionTest, ZoneLeadsToLevelLeadsToAreaLeadsToZone) {
    // One star short of completing level 2, so that buying zone 2 completes it.
    BootAfterTutorial([] { Stars().Load({2, Threshold(2) - 1}); });
    SetMoney(10000);
    EXPECT_TRUE(ZoneAt(3).Pad()->IsBlocked());

    Buy(ZoneAt(2));
    EXPECT_FALSE(ZoneAt(2).Pad());
    EXPECT_TRUE(Chair(2, 0).Pad());
    // Completing a level does not raise it: the number changes when the pop-up is claimed.
    EXPECT_EQ(Stars().currentLevel, 2);
    // Read after the purchase, so that the difference is the reward alone.
    const int balance = Money();
    ClaimLevel();
    EXPECT_EQ(Stars().currentLevel, 3);
    EXPECT_EQ(Money(), balance + Stars().levelInfos[2].rewardAmount);

    // Buy needs a payable pad at once, so the game gets time to put up the next one.
    RunFor(5);
    Buy(AreaAt(0));
    RunFor(5);
    Buy(ZoneAt(3));
    RunFor(2);
    Buy(Chair(3, 0));
    EXPECT_EQ(Player().currentZoneID, 3);
}

// A pop-up that the game was quit on comes back: after the last purchase nothing else would bring it. The rules know
// whether it shows without asking the screen, and the two agree throughout.
TEST_F(ProgressionTest, EachGrantRaisesOneLevelAndAPopupSurvivesAQuit) {
    const auto isPopupShown = [] {
        EXPECT_EQ(Stars().IsPopupShown(), Page().IsLevelUpPopupShown());
        return Page().IsLevelUpPopupShown();
    };
    BootAfterTutorial();
    Stars().UpdateCurrentStars(Threshold(3), true);  // three thresholds at once; the first has no pop-up
    // The stars would do for more, but one grant raises one level.
    EXPECT_EQ(Stars().currentLevel, 2);
    EXPECT_FALSE(isPopupShown());
    Stars().UpdateCurrentStars(1, true);
    EXPECT_TRUE(isPopupShown());

    // Quits with the pop-up open. ClaimLevel then waits for it to come back by itself.
    SaveAndBoot();
    ClaimLevel();
    EXPECT_FALSE(isPopupShown());
    EXPECT_EQ(Stars().currentLevel, 3);
    EXPECT_TRUE(AreaAt(0).IsUnlocked());
    RunFor(2);
    EXPECT_FALSE(isPopupShown());  // complete too, but it waits for the next grant
    Stars().UpdateCurrentStars(1, true);
    EXPECT_TRUE(isPopupShown());
    ClaimLevel();
    EXPECT_EQ(Stars().currentLevel, 4);
}

TEST_F(ProgressionTest, AStartUnlocksOnlyWhatItsOwnLevelOpens) {
    BootAfterTutorial([] { Stars().Load({4, Threshold(3)}); });
    EXPECT_FALSE(AreaAt(0).IsUnlocked());  // area 0 comes with the pop-up of level 3, and only then

    Stars().Load({5, Threshold(4)});
    // Opened by hand, because starting at a later level does not make up for an area that was
    // missed.
    AreaAt(0).SetOpened(true);
    SaveAndBoot();
    EXPECT_TRUE(AreaAt(1).Pad()->IsPayable());
    EXPECT_FALSE(AreaAt(1).levelUnlockZone->IsActive());
    EXPECT_FALSE(AreaAt(2).IsUnlocked());

    Stars().Load({11, Threshold(10)});
    for (Area* area : TheLevel().areas) area->SetOpened(true);
    SaveAndBoot();
    EXPECT_TRUE(ZoneAt(11).Pad()->IsPayable());
    EXPECT_FALSE(ZoneAt(11).LevelUnlockZone()->IsActive());

    ZoneAt(11).SetOpened(true);
    SaveAndBoot();
    EXPECT_FALSE(ZoneAt(11).LevelUnlockZone()->IsActive());
}

TEST_F(ProgressionTest, LastLevelNeverCompletes) {
    // The bar must be full from the start, since there is no further level to fill it for.
    BootAfterTutorial([] { Stars().Load({13, Threshold(12)}); });
    const Slider& bar = *Page().LevelUpTopBar()->FindInChildren<Slider>();
    EXPECT_EQ(bar.Value(), bar.MaxValue());
    Stars().UpdateCurrentStars(100, false);
    RunFor(3);
    EXPECT_EQ(Stars().currentLevel, 13);
    EXPECT_EQ(bar.Value(), bar.MaxValue());
}

TEST_F(ProgressionTest, PatientsAreSentToOpenZonesAndOnASmallDeviceToChairs) {
    BootAfterTutorial([] { ZoneAt(2).SetOpened(true); });
    // Zone 2 is open but none of its chairs has been bought, which is why the small device below
    // leaves it out.
    EXPECT_EQ(DrawnZones(), std::set({1, 2}));

    settings.device->memoryMegabytes = 2048;
    QuitAndBoot();
    EXPECT_EQ(DrawnZones(), std::set({1}));
}

TEST_F(ProgressionTest, OnlyTheFirstNurseSpeedUpCountsAndItIsKept) {
    BootAfterTutorial();
    ZoneAt(1).UnlockNurse(false);
    ZoneAt(1).SetNurseSpeed(false);
    ZoneAt(1).SetNurseSpeed(false);
    SaveAndBoot();
    // Two speed-ups were asked for, and both the stored value and the zone's own show just one.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("NurseSpeedShock1"), 8.8f);
    EXPECT_FLOAT_EQ(ZoneAt(1).ZoneNurseSpeed(), 8.8f);
}

// What the builder gave a zone is the zone's own once it has started.
TEST_F(ProgressionTest, AZoneCannotBeRebuiltOnceStarted) {
    BootAfterTutorial();
    ZoneAt(3).Build();
    // The refusal is reported as exactly one error.
    EXPECT_EQ(TakeErrors(), 1);
}

}  // namespace
}  // namespace wardsim
