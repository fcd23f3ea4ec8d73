// The game in a child process, killed with SIGKILL, some of the times in the middle of a write of the save.
#include <gmock/gmock.h>

#include <filesystem>

#include "autoplay/Killer.h"
#include "play/PlayTest.h"

namespace wardsim::autoplay {
namespace {

class KillPlayTest : public PlayTest {
protected:
    Report PlayKilled(double minutes = 20) {
        options.until = "tutorial";
        options.minutes = minutes;
        options.sigkillEvery = 8;
        options.onProgress = [](const std::string&) {};
        return Killer(options, WARDSIM_AUTOPLAY).Play();
    }

    std::string Save(std::string_view name = "save") const { return folder.Path() + "/" + std::string(name); }
};

TEST_F(KillPlayTest, LandsKillsInWritesAndEachRestartLosesAtMostTheAutosaveIntervalAndASecond) {
    const Report report = PlayKilled();
    EXPECT_TRUE(report.IsClean()) << report.ToJson();
    EXPECT_GE(report.kills, 8);
    EXPECT_GE(report.killsDuringWrites, 1) << report.ToJson();
    EXPECT_LE(report.worstLossSeconds, Killer::kLossLimit);
}

// What a kill would do to files that are not written whole, or not at all.
TEST_F(KillPlayTest, NoticesASaveThatLosesPlayAndOneThatIsGone) {
    using std::filesystem::copy_options;
    options.afterSigkill = [&](int kills) {
        if (kills == 1) std::filesystem::copy_file(Save(), Save("first"), copy_options::overwrite_existing);
        if (kills > 1) std::filesystem::copy_file(Save("first"), Save(), copy_options::overwrite_existing);
    };
    EXPECT_THAT(PlayKilled(3).violations, testing::Contains(testing::HasSubstr("s of it: it had")));

    std::filesystem::remove_all(folder.Path());
    options.afterSigkill = [&](int kills) {
        if (kills > 1) std::filesystem::remove(Save());
    };
    EXPECT_THAT(PlayKilled(3).violations, testing::Contains(testing::HasSubstr("the save was lost")));
}

}  // namespace
}  // namespace wardsim::autoplay
