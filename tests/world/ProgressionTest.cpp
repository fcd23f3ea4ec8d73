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
        for (int i = 0; i < 100; i++) drawn.insert(TheLevel().GetAvailableServices().id);
        return drawn;
    }
};

TEST_F(ProgressionTest, ZoneLeadsToLevelLeadsToAreaLeadsToZone) {
    BootAfterTutorial([] { Stars().Load({2, Threshold(2) - 1}); });
    SetMoney(10000);
    EXPECT_TRUE(ZoneAt(3).Pad()->IsBlocked());

    Buy(ZoneAt(2));
    EXPECT_FALSE(ZoneAt(2).Pad());
    EXPECT_TRUE(Chair(2, 0).Pad());
    EXPECT_EQ(Stars().currentLevel, 2);
    const int balance = Money();
    ClaimLevel();
    EXPECT_EQ(Stars().currentLevel, 3);
    EXPECT_EQ(Money(), balance + Stars().levelInfos[2].rewardAmount);

    RunFor(5);
    Buy(AreaAt(0));
    RunFor(5);
    Buy(ZoneAt(3));
    RunFor(2);
    Buy(Chair(3, 0));
    EXPECT_EQ(Player().currentZoneID, 3);
}

TEST_F(ProgressionTest, NoLevelUpIsLost) {
    BootAfterTutorial();
    Stars().UpdateCurrentStars(Threshold(3), true);  // three thresholds at once; the first has no pop-up
    EXPECT_EQ(Stars().currentLevel, 2);
    EXPECT_TRUE(Page().IsLevelUpPopupShown());

    SaveAndBoot();
    ClaimLevel();
    EXPECT_TRUE(AreaAt(0).isUnlocked);
    ClaimLevel();
    RunFor(2);
    EXPECT_EQ(Stars().currentLevel, 4);
    EXPECT_FALSE(Page().IsLevelUpPopupShown());
}

TEST_F(ProgressionTest, StartUnlocksWhatTheLevelHasEarned) {
    BootAfterTutorial([] {
        Stars().Load({6, Threshold(5)});
        AreaAt(0).isOpened = true;
    });
    EXPECT_TRUE(AreaAt(1).Pad()->IsPayable());
    EXPECT_FALSE(AreaAt(1).levelUnlockZone->IsActive());
    EXPECT_FALSE(AreaAt(2).isUnlocked);

    Stars().Load({12, Threshold(11)});
    for (Area* area : TheLevel().areas) area->isOpened = true;
    SaveAndBoot();
    EXPECT_TRUE(ZoneAt(11).Pad()->IsPayable());
    EXPECT_FALSE(ZoneAt(11).levelUnlockZone->IsActive());

    ZoneAt(11).isOpened = true;
    SaveAndBoot();
    EXPECT_FALSE(ZoneAt(11).levelUnlockZone->IsActive());
}

TEST_F(ProgressionTest, LastLevelNeverCompletes) {
    BootAfterTutorial([] { Stars().Load({13, Threshold(12)}); });
    const Slider& bar = *Page().levelUpTopBar->FindInChildren<Slider>();
    EXPECT_EQ(bar.Value(), bar.MaxValue());
    Stars().UpdateCurrentStars(100, false);
    RunFor(3);
    EXPECT_EQ(Stars().currentLevel, 13);
    EXPECT_EQ(bar.Value(), bar.MaxValue());
}

TEST_F(ProgressionTest, PatientsAreSentToOpenZonesAndOnASmallDeviceToChairs) {
    BootAfterTutorial([] { ZoneAt(2).isOpened = true; });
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
    EXPECT_FLOAT_EQ(Preferences::GetFloat("NurseSpeedShock1"), 8.8f);
    EXPECT_FLOAT_EQ(ZoneAt(1).ZoneNurseSpeed(), 8.8f);
}

}  // namespace
}  // namespace wardsim
