// A save that has lost the hospital, or holds a tutorial stage that its hospital cannot have, still plays on through
// touches, and the file as it was is kept beside the new one. A hospital that is lost is built again from the start.
#include <nlohmann/json.hpp>

#include "core/GlobalSave.h"
#include "core/SaveController.h"
#include "core/StableStringHash.h"
#include "interface/tutorial/TutorialController.h"
#include "platform/base/Assets.h"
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

// The slots of a save written in the middle of the tutorial, after four purchases, with its level slot taken out: the
// money that it holds does not buy the building's purchases again without the starter money.
Damage LostMidTutorial() {
    return {"TheLevelOfASaveMidTutorial",
            [](Slots& slots) {
                const std::string file =
                    Assets::ResourceFolder() + "/assets/../tests/play/saves/level-lost-mid-tutorial.save";
                slots = GlobalSave::Deserialize(ReadFile(file)).saveObjects;
            },
            false};
}

// From the end of the tutorial, which a first hire follows within minutes.
TEST_P(DamagedSavePlayTest, GoesOnFromWhatLoadedAndKeepsTheFile) {
    Play("tutorial", 6);
    GlobalSave save = GlobalSave::Deserialize(ReadFile(path));
    GetParam().spoil(save.saveObjects);
    const int money = Json::parse(*Slot(save.saveObjects, "currency:0").json)["amount"];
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

INSTANTIATE_TEST_SUITE_P(, DamagedSavePlayTest,
                         testing::Values(Damage{"NoLevel",
                                                [](Slots& slots) {
                                                    std::erase_if(slots, [](const auto& slot) {
                                                        return slot.hash == StableStringHash("level");
                                                    });
                                                },
                                                false},
                                         Set("ANullLevel", "level", "null", false),
                                         Set("ALevelOfAnotherType", "level", R"("hello")", false),
                                         Damage{"ALevelWithoutZones",
                                                [](Slots& slots) {
                                                    Json level = Json::parse(*Slot(slots, "level").json);
                                                    level["ZoneSaves"] = Json::array();
                                                    Slot(slots, "level").json = level.dump();
                                                },
                                                false},
                                         Set("AStageThatDoesNotExist", "tutorial", R"({"TutorialStage":-7})", true),
                                         Set("AStageOfTheTutorialAfterIt", "tutorial", R"({"TutorialStage":12})", true),
                                         LostMidTutorial()),
                         [](const auto& info) { return info.param.name; });

class LostAtStagePlayTest : public PlayTest, public testing::WithParamInterface<TutorialStage> {};

// The hospital of a save made at some stage of the tutorial, lost: it is built again, with the money that loaded.
TEST_P(LostAtStagePlayTest, IsBuiltAgainAsANewPlayerBuildsIt) {
    {
        Playthrough play(options);
        ASSERT_TRUE(StepUntil(play, [] { return TutorialController::CurrentTutorialStage() == GetParam(); }, 4));
        SaveController::ForceSave();
        SaveController::WaitForWrite();
    }
    const std::string path = folder.Path() + "/save";
    GlobalSave save = GlobalSave::Deserialize(ReadFile(path));
    std::erase_if(save.saveObjects, [](const auto& slot) { return slot.hash == StableStringHash("level"); });
    WriteFile(path, save.Serialize());

    options.until = "first-hire";
    options.minutes = 10;
    const Report report = Playthrough(options).Play();
    EXPECT_TRUE(report.reached) << report.ToJson();
    EXPECT_EQ(report.violations, std::vector<std::string>{});
}

using enum TutorialStage;
INSTANTIATE_TEST_SUITE_P(, LostAtStagePlayTest, testing::Values(OpenCounter, PickClothes, ProvideService));

}  // namespace
}  // namespace wardsim::autoplay
