/*
 * Plays the game by script from a data folder and compares or resumes the runs. Two runs in
 * separate folders must end in the same state hash, and a save forced at a given tutorial stage
 * must carry a second run on to its goal.
 */
#include "core/SaveController.h"
#include "interface/tutorial/TutorialController.h"
#include "play/PlayTest.h"

namespace wardsim::autoplay {
namespace {

using TutorialPlayTest = PlayTest;

TEST_F(TutorialPlayTest, EndsWithinFourMinutesAndAlikeForOneSeed) {
    const uint64_t first = Play("tutorial", 4).stateHash;

    // The second run gets a data folder of its own, so that nothing the first one wrote can
    // influence its hash.
    const TemporaryFolder other;
    options.dataFolder = other.Path();
    EXPECT_EQ(Play("tutorial", 4).stateHash, first);
}

class TutorialStagePlayTest : public PlayTest, public testing::WithParamInterface<TutorialStage> {};

// The save is made in the very frame in which the stage begins, before anything that follows it.
TEST_P(TutorialStagePlayTest, CanBeFinishedAfterAKill) {
    {
        // The block ends this playthrough before the next begins, which leaves the data folder as
        // the link between them.
        Playthrough play(options);
        ASSERT_TRUE(StepUntil(play, [] { return TutorialController::CurrentTutorialStage() == GetParam(); }, 4));
        SaveController::ForceSave();
    }
    Play("first-hire", 7);
}

using enum TutorialStage;
INSTANTIATE_TEST_SUITE_P(, TutorialStagePlayTest,
                         testing::Values(GotoPickMoney, PickMoney, OpenShop, OpenCounter, OpenMachine, OpenRoom,
                                         SpawnTwoVisitors, PickClothes, DropClothes, OpenServiceChair, ProvideService,
                                         Done));

}  // namespace
}  // namespace wardsim::autoplay
