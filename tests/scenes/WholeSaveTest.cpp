#include <climits>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "core/GameController.h"
#include "core/GlobalSave.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"
#include "support/Files.h"
#include "support/GameTest.h"

namespace wardsim {
namespace {

class WholeSaveTest : public GameTest {
protected:
    WholeSaveTest() { frameTime = 0.1f; }

    // In the tutorial, with the building bought and nothing else.
    GlobalSave EarlySave() {
        GlobalSave save = FirstSave();
        SetEverywhere(save, R"(ShopsaveData":\{[^}]*"isOpened)", "true");
        SetEverywhere(save, "TutorialStage", "4");
        return save;
    }

    // A hospital with everything open and hired, so that every saved value is applied.
    GlobalSave LateSave() {
        GlobalSave save = FirstSave([] {
            for (const char* key : {"ReceptionistPurchased", "ClothWasherPurchased"}) Preferences::SetInt(key, 1);
        });
        SetEverywhere(save, "isOpened|isUnlocked|hasStaff|onceOpened", "true");
        SetEverywhere(save, "openedNurses", "2");
        SetEverywhere(save, "TutorialStage", "14");
        return save;
    }

    GlobalSave FirstSave(const Action& edit = {}) {
        Boot();
        edit();
        app->Quit();
        return GlobalSave::Deserialize(ReadFile(path));
    }

    static void SetEverywhere(GlobalSave& save, const std::string& keys, const std::string& value) {
        const std::regex field("(\"(" + keys + ")\":)[-\\w.]+");
        for (auto& slot : save.saveObjects) slot.json = std::regex_replace(*slot.json, field, "$01" + value);
    }

    const std::string path = folder.Path() + "/save";
};

TEST_F(WholeSaveTest, QuittingAndStartingAgainKeepsAllProgress) {
    const auto slotsAfterQuit = [&] {
        SaveController::MarkAsSaveIsRequired();
        app->Quit();
        GlobalSave save = GlobalSave::Deserialize(ReadFile(path));
        SetEverywhere(save, "soldItems", "0");  // by design, an open shop starts the day with a full shelf
        return save.saveObjects;
    };
    WriteFile(path, LateSave().Serialize());
    Boot();
    for (const float seconds : {7.0f, 45.0f, 130.0f}) {
        RunFor(seconds);
        const auto before = slotsAfterQuit();
        Boot();
        const auto after = slotsAfterQuit();
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); i++) EXPECT_EQ(*after[i].json, *before[i].json) << seconds;
    }
}

using Json = nlohmann::ordered_json;
using Place = Json::json_pointer;

// The places of each field of a slot, records and lists included. The elements of a list share their fields.
void CollectFields(const Json& node, const Place& place, const std::string& name,
                   std::map<std::string, std::vector<Place>>& fields) {
    fields[name].push_back(place);
    if (!node.is_structured()) return;
    for (const auto& child : node.items()) {
        CollectFields(child.value(), place / child.key(), name + "/" + (node.is_array() ? "*" : child.key()), fields);
    }
}

// A value of every other type, and the extremes of its own.
std::vector<Json> BadValuesFor(const Json& good) {
    std::vector<Json> values{nullptr, true, false, INT_MIN, INT_MAX, int64_t{INT_MAX} + 1, 1e300, 0.5, ""};
    values.push_back(Json::array());
    values.push_back(Json::object());
    if (good.is_array()) values.emplace_back(Json::array_t(100, good.empty() ? Json::object() : good.back()));
    return values;
}

// All that the game is told by a readable save.
std::string LoadedValues(const std::string& bytes) {
    std::string values;
    const GlobalSave save = GlobalSave::Deserialize(bytes);
    for (const SavedDataContainer& slot : save.saveObjects) {
        for (const auto& [key, make] : GameController::KnownSlots()) {
            if (StableStringHash(key) != slot.hash) continue;
            const auto record = make();
            JsonFields::Read(*slot.json, *record);
            values += JsonFields::Write(*record);
        }
    }
    return values;
}

class DamagedSaveTest : public WholeSaveTest {
protected:
    DamagedSaveTest() { Log::Configure(Log::Level::Off); }
    ~DamagedSaveTest() override { Log::Configure(Log::Level::Warning); }

    void DamageEachField(const GlobalSave& good) {
        for (size_t slot = 0; slot < good.saveObjects.size(); slot++) {
            const Json record = Json::parse(*good.saveObjects[slot].json);
            std::map<std::string, std::vector<Place>> fields;
            CollectFields(record, Place(), "", fields);
            for (const auto& [name, places] : fields) {
                for (const Json& value : BadValuesFor(record[places.front()])) {
                    SCOPED_TRACE(fmt::format("slot {}: {} = {:.30}", slot, name, value.dump()));
                    Json damaged = record;
                    for (const Place& place : places) damaged[place] = value;
                    GlobalSave save = good;
                    save.saveObjects[slot].json = damaged.dump();
                    ExpectPlayedOrSetAside(save.Serialize());
                }
            }
        }
        EXPECT_GT(played.size(), 100);
    }

private:
    void ExpectPlayedOrSetAside(const std::string& bytes) {
        Restart();
        WriteFile(path, bytes);
        SaveController::Initialise(0, /*useAutoSave=*/false, /*clearSave=*/false, GameController::KnownSlots());
        if (SaveController::IsNewGame()) {
            const std::string aside = path + ".unreadable";
            EXPECT_EQ(TakeErrors(), 1);
            EXPECT_TRUE(ReadFile(aside) == bytes);
            std::remove(aside.c_str());
            return;
        }
        if (!played.insert(LoadedValues(bytes)).second) return;  // many faults read as the same game
        Boot();
        RunFor(12);  // through the intro, and the camera's first tours
        app->Quit();
        EXPECT_EQ(TakeErrors(), 0) << Log::LastError();
    }

    std::set<std::string> played;
};

TEST_F(DamagedSaveTest, AnEarlySaveWithAnyBadFieldPlaysOnOrIsSetAside) { DamageEachField(EarlySave()); }

TEST_F(DamagedSaveTest, ALateSaveWithAnyBadFieldPlaysOnOrIsSetAside) { DamageEachField(LateSave()); }

}  // namespace
}  // namespace wardsim
