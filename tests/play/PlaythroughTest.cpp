/*
 * Plays long games and holds them to a pace, to the offers of videos, to coming through kills and
 * to restarts that lose nothing. Playthroughs made one after the other from the fixture's options
 * share its data folder, which is how a finished hospital is opened again and left to itself. The
 * quitting test compares two snapshots of the live hospital, one from each side of a restart.
 */
#include <gmock/gmock.h>

#include <map>

#include "operations/stations/ServiceChairBehaviour.h"
#include "play/PlayTest.h"
#include "world/Level.h"
#include "world/LevelUpManager.h"

namespace wardsim::autoplay {
namespace {

using CompletePlayTest = PlayTest;
using RoughPlayTest = PlayTest;

TEST_F(CompletePlayTest, KeepsItsPaceWithoutVideosAndTheFinishedHospitalRunsByItself) {
    const Report report = Play("complete", 180);
    EXPECT_GE(report.gameMinutes, 90);
    EXPECT_LE(report.Milestone("first-hire"), 7);
    EXPECT_LE(report.longestGapSeconds, 4 * 60);
    EXPECT_EQ(report.videosWatched, 0);

    options.standsStill = true;
    Playthrough idle(options);
    // A condition that never holds just lets the time pass.
    StepUntil(idle, [] { return false; }, 29);
    const int treatedBefore = idle.GetReport().patientsTreated;
    // Only the last of the thirty minutes is counted, so patients treated early on cannot hide a
    // hospital that has stopped since.
    StepUntil(idle, [] { return false; }, 1);
    EXPECT_GT(idle.GetReport().patientsTreated, treatedBefore);
    EXPECT_THAT(idle.GetReport().violations, testing::IsEmpty());
}

TEST_F(CompletePlayTest, TakesEveryOfferWithVideos) {
    options.videos = Videos::Always;
    const Report report = Play("complete", 180);
    for (const std::string offer :
         {"cash", "magnet", "zone money", "level-up", "hire", "upgrade", "receptionist pad", "washer pad", "nurse pad",
          "nurse speed-up", "receptionist speed-up", "machine upgrade", "VIP bill", "refill"}) {
        EXPECT_TRUE(report.Milestone("video:" + offer)) << offer;
    }
    EXPECT_TRUE(report.Milestone("ride"));
}

TEST_F(RoughPlayTest, SurvivesAnErraticPlayerFlakyVideosAndKills) {
    options.style = Style::Erratic;
    options.videos = Videos::Flaky;
    options.killEvery = 60;
    // A run that ended before its first kill would prove nothing about kills, so at least one is
    // required.
    EXPECT_GT(Play("zone:3", 120).kills, 0);
}

// Everything that a player would miss, read from the live hospital and not from its record.
std::map<std::string, int> Possessions(const Hospital& hospital) {
    std::map<std::string, int> owned{{"money", Hospital::Money()},
                                     {"piles", hospital.MoneyInPiles()},
                                     {"staff", static_cast<int>(hospital.Staff().size())},
                                     {"level", hospital.level.levelUpManager->currentLevel},
                                     {"stars", hospital.level.levelUpManager->currentStars}};
    // The index in front keeps purchases with the same description apart, which would otherwise
    // share one entry of the map.
    for (int i = 0; const Purchase& purchase : hospital.purchases) {
        // A bought purchase is recorded as -1 and any other by its price, so one that was lost in
        // a restart shows up as -1 turned into a price.
        owned[std::to_string(i++) + " " + purchase.Describe()] = purchase.IsBought() ? -1 : purchase.Price();
    }
    return owned;
}

TEST_F(CompletePlayTest, QuittingAtAnyPointChangesNothing) {
    options.style = Style::Erratic;
    options.videos = Videos::Always;
    Playthrough play(options);
    // The seed is fixed, so every run of the test draws the same waits.
    Random random(7);
    // An unbought building offers its money anew at every start.
    ASSERT_TRUE(StepUntil(play, [&] { return play.GetHospital()->BoughtCount() > 0; }, 2));
    // The limit of 400 minutes ends a game that never completes, and the check after the loop then
    // fails.
    while (!play.GetHospital()->IsComplete() && play.GetReport().gameMinutes < 400) {
        // Plays on for between 3 seconds and 2 minutes of game time, so that the quits fall at
        // uneven moments.
        StepUntil(play, [] { return false; }, random.Range(0.05f, 2));
        // StepUntil asks its condition only when there is a hospital, so this waits for one to
        // exist, here and again after the restart.
        ASSERT_TRUE(StepUntil(play, [] { return true; }, 1));
        const auto before = Possessions(*play.GetHospital());
        play.QuitAndRestart();
        ASSERT_TRUE(StepUntil(play, [] { return true; }, 1));
        ASSERT_EQ(Possessions(*play.GetHospital()), before) << "at minute " << play.GetReport().gameMinutes;
    }
    EXPECT_TRUE(play.GetHospital()->IsComplete());
}

}  // namespace
}  // namespace wardsim::autoplay
