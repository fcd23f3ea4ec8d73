// The rules know no room by its number: a level of another shape, with rooms, a wing and a gate of its own, is played
// from the first patient to the finished hospital.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "play/PlayTest.h"
#include "scenes/GameScenes.h"
#include "scenes/level/LevelScene.h"
#include "support/Files.h"

namespace wardsim::autoplay {
namespace {

nlohmann::ordered_json ReadJson(const std::string& path) {
    return nlohmann::ordered_json::parse(ReadFile(path), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

// One of the game's files, with some of its members replaced.
Data Replaced(const std::string& file, const nlohmann::ordered_json& members) {
    nlohmann::ordered_json json = ReadJson(Assets::ResourceFolder() + "/assets/" + file);
    for (const auto& [key, value] : members.items()) json[key] = value;
    return Data::Parse(json.dump(), file);
}

class OtherLevelPlayTest : public PlayTest {
protected:
    void UseLevel(const std::string& name) {
        const std::string path = Assets::ResourceFolder() + "/assets/../tests/play/levels/" + name;
        const nlohmann::ordered_json level = ReadJson(path);
        const LevelDescription::Files files{Replaced("floorplan.json", level["floorPlan"]),
                                            Replaced("economy.json", level["economy"]),
                                            Data::Parse(level["progression"].dump(), name)};
        options.scenes = GameScenes();
        options.scenes.back() = LevelScene(files);
    }
};

TEST_F(OtherLevelPlayTest, ASmallHospitalIsFinishedThroughItsOwnWingAndGate) {
    UseLevel("small-hospital.json");
    const Report report = Play("complete", 120);
    EXPECT_GT(report.patientsTreated, 100);
    for (int zone = 1; zone <= 6; ++zone) EXPECT_TRUE(report.Milestone("zone:" + std::to_string(zone))) << zone;
    EXPECT_FALSE(report.Milestone("zone:7"));
    // The gated room opens only with its level, after the wing's two rooms.
    EXPECT_GT(report.Milestone("zone:5"), report.Milestone("zone:4"));
}

}  // namespace
}  // namespace wardsim::autoplay
