#include "platform/host/Screenshot.h"
#include "play/PlayTest.h"

namespace wardsim::autoplay {
namespace {

using DrawingPlayTest = PlayTest;

// Limbs, cloth and particles move only when they are drawn, so no rule may lean on them.
TEST_F(DrawingPlayTest, ARunGoesTheSameWayWhetherOrNotItIsDrawn) {
    options.screenSize = {72, 128};
    options.videos = Videos::Always;
    const Report unseen = Play("", 3);

    const TemporaryFolder secondFolder;
    Screenshot screenshot;
    options.dataFolder = secondFolder.Path();
    options.runFrame = [&screenshot, frame = 0](App& app, float frameTime) mutable {
        app.Frame(frameTime);
        if (frame++ % 8 == 0) screenshot.Draw();
    };
    const Report seen = Play("", 3);

    EXPECT_GT(seen.patientsTreated, 0);
    EXPECT_EQ(seen.milestones, unseen.milestones);
    EXPECT_EQ(seen.stateHash, unseen.stateHash);
}

}  // namespace
}  // namespace wardsim::autoplay
