// A save that has lost the hospital, or holds a tutorial stage that its hospital cannot have, still plays on through
// touches, and the file as it was is kept beside the new one.
#include <nlohmann/json.hpp>

#include "core/GlobalSave.h"
#include "core/StableStringHash.h"
#include "play/PlayTest.h"
#include "support/Files.h"
#include "world/Level.h"
#include "world/PurchaseShop.h"

namespace wardsim::autoplay {
namespace {

using Json = nlohmann::ordered_json;
using Slots = std::vector<SavedDataContainer>;

SavedDataContainer& Slot(Slots& slots, std::string_view key) {
    const auto found = std::ranges::find(slots, StableStringHash(key), &SavedDataContainer::hash);
    if (found == slots.end()) throw std::out_of_range(std::string(key));
    return *found;
}

struct Damage {
    std::string name;
    Function<void(Slots&)> spoil;
    bool keepsTheBuilding;
};

Damage Set(std::string name, std::string_view key, const std::string& json, bool keepsTheBuilding) {
    return {std::move(name), [key, json](Slots& slots) { Slot(slots, key).json = json; }, keepsTheBuilding};
}

class DamagedSavePlayTest : public PlayTest, public testing::WithParamInterface<Damage> {
protected:
    const std::string path = folder.Path() + "/save";
};

// From the end of the tutorial, which a first hire follows within minutes.
TEST_P(DamagedSavePlayTest, GoesOnFromWhatLoadedAndKeepsTheFile) {
    Play("tutorial", 6);
    GlobalSave save = GlobalSave::Deserialize(ReadFile(path));
    const int money = Json::parse(*Slot(save.saveObjects, "currency:0").json)["amount"];
    GetParam().spoil(save.saveObjects);
    const std::string damaged = save.Serialize();
    WriteFile(path, damaged);

    options.until = "first-hire";
    options.minutes = 10;
    Playthrough play(options);
    ASSERT_TRUE(StepUntil(play, [] { return true; }, 1));
    EXPECT_EQ(Hospital::Money(), money);
    EXPECT_EQ(play.GetHospital()->level.shopEntrance->IsOpened(), GetParam().keepsTheBuilding);

    const Report report = play.Play();
    EXPECT_TRUE(report.reached) << report.ToJson();
    EXPECT_EQ(report.violations, std::vector<std::string>{});
    EXPECT_TRUE(ReadFile(path + ".damaged") == damaged);
}

INSTANTIATE_TEST_SUITE_P(
    , DamagedSavePlayTest,
    testing::Values(Damage{"NoLevel",
                           [](Slots& slots) {
                               std::erase_if(slots,
                                             [](const auto& slot) { return slot.hash == StableStringHash("level"); });
                           },
                           false},
                    Set("ANullLevel", "level", "null", false), Set("ALevelOfAnotherType", "level", R"("hello")", false),
                    Damage{"ALevelWithoutZones",
                           [](Slots& slots) {
                               Json level = Json::parse(*Slot(slots, "level").json);
                               level["ZoneSaves"] = Json::array();
                               Slot(slots, "level").json = level.dump();
                           },
                           false},
                    Set("AStageThatDoesNotExist", "tutorial", R"({"TutorialStage":-7})", true),
                    Set("AStageOfTheTutorialAfterIt", "tutorial", R"({"TutorialStage":12})", true)),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wardsim::autoplay
