/*
 * Edits the text of a late save and checks that the game can live with the result. A real save is
 * made by booting and quitting, its fields are then overwritten by regular expression, and the
 * game is booted from the changed file and run on. One test pushes single fields to extremes and
 * looks for errors; the other compares the slots written before and after a restart.
 */
#include <regex>
#include <set>

#include "core/GlobalSave.h"
#include "core/SaveController.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"
#include "support/Files.h"
#include "support/GameTest.h"

namespace wardsim {
namespace {

class LateSaveTest : public GameTest {
protected:
    // A hospital with everything open and hired, so that every saved value is applied.
    GlobalSave LateSave() {
        Boot();
        for (const char* key : {"ReceptionistPurchased", "ClothWasherPurchased"}) Preferences::SetInt(key, 1);
        // Quitting writes the save, so the file is read back only after it.
        app->Quit();
        GlobalSave save = GlobalSave::Deserialize(ReadFile(path));
        SetEverywhere(save, "isOpened|isUnlocked|hasStaff|onceOpened", "true");
        SetEverywhere(save, "openedNurses", "2");
        SetEverywhere(save, "TutorialStage", "14");
        return save;
    }

    static void SetEverywhere(GlobalSave& save, const std::string& keys, const std::string& value) {
        // Group 1 is the quoted key with its colon, and the run after it is a bare number or word,
        // so strings, lists and records are left alone. The two-digit `$01` is needed because a
        // value such as 14 would otherwise run into the group's number.
        const std::regex field("(\"(" + keys + ")\":)[-\\w.]+");
        for (auto& slot : save.saveObjects) slot.json = std::regex_replace(*slot.json, field, "$01" + value);
    }

    // Finds the keys by the start of their values: `\d` matches 0 or 250 but not a negative
    // number.
    static std::set<std::string> KeysHolding(const GlobalSave& save, const std::string& valuePattern) {
        const std::regex field("\"(\\w+)\":(" + valuePattern + ")");
        std::set<std::string> keys;
        for (const auto& slot : save.saveObjects) {
            for (std::sregex_iterator at(slot.json->begin(), slot.json->end(), field), end; at != end; ++at) {
                keys.insert((*at)[1]);
            }
        }
        return keys;
    }

    void PlayWith(GlobalSave save, const std::string& key, const std::string& value) {
        SCOPED_TRACE(key + " = " + value);
        SetEverywhere(save, key, value);
        WriteFile(path, save.Serialize());
        // Long frames make the 20 s pass in 200 steps, which matters as this runs for each key and
        // value.
        frameTime = 0.1f;
        Boot();
        RunFor(20);
        // Quits before the errors are counted, so that a failure while saving the odd value is
        // noticed as well.
        app->Quit();
        EXPECT_FALSE(SaveController::IsNewGame());
        EXPECT_EQ(TakeErrors(), 0) << Log::LastError();
    }

    const std::string path = folder.Path() + "/save";
};

TEST_F(LateSaveTest, TheGamePlaysOnWithAnyFieldAtAnExtreme) {
    const GlobalSave late = LateSave();
    const auto numbers = KeysHolding(late, "\\d");
    // If the pattern stopped matching the save's format, the loops would have nothing to do and
    // the test would pass empty.
    ASSERT_TRUE(numbers.contains("moneyStackAmount"));
    for (const std::string& key : numbers) {
        for (const char* value : {"-2147483648", "2147483647"}) PlayWith(late, key, value);
    }
    for (const std::string& key : KeysHolding(late, "true")) PlayWith(late, key, "false");
}

TEST_F(LateSaveTest, QuittingAndStartingAgainKeepsAllProgress) {
    const auto slotsAfterQuit = [&] {
        // Asks for a save explicitly, so that the quit writes the present state.
        SaveController::MarkAsSaveIsRequired();
        app->Quit();
        GlobalSave save = GlobalSave::Deserialize(ReadFile(path));
        SetEverywhere(save, "soldItems", "0");  // by design, an open shop starts the day with a full shelf
        return save.saveObjects;
    };
    WriteFile(path, LateSave().Serialize());
    frameTime = 0.1f;
    Boot();
    for (const float seconds : {7.0f, 45.0f, 130.0f}) {
        RunFor(seconds);
        const auto before = slotsAfterQuit();
        Boot();
        // Taken straight after the boot with no play in between, so a difference is something that
        // loading lost or changed.
        const auto after = slotsAfterQuit();
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); i++) EXPECT_EQ(*after[i].json, *before[i].json) << seconds;
    }
}

}  // namespace
}  // namespace wardsim
