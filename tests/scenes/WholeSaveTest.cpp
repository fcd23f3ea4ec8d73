/*
 * Starts the game from damaged saves, folders and disks and checks that it plays on with what can
 * be read. A sound save is made by booting and quitting, and then spoilt by regular expression, by
 * slot or by JSON pointer. The table of damages looks at the screen, the quit pop-up and the files
 * left behind. The field-by-field tests replace each field in turn with bad values, and boot only
 * for those that load as a game not yet played.
 */
#include <sys/stat.h>

#include <gmock/gmock.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "core/CurrenciesUIController.h"
#include "core/CurrencyUI.h"
#include "core/GameController.h"
#include "core/GlobalSave.h"
#include "core/UIController.h"
#include "interface/UIGame.h"
#include "interface/tutorial/TutorialController.h"
#include "platform/base/Log.h"
#include "platform/host/Input.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "support/FaultyFiles.h"
#include "support/Files.h"
#include "support/GameTest.h"
#include "world/Level.h"
#include "world/PurchaseShop.h"

namespace wardsim {
namespace {

class WholeSaveTest : public GameTest {
protected:
    // Long frames keep the many seconds of play in these tests affordable.
    WholeSaveTest() { frameTime = 0.1f; }

    // In the tutorial, with the building bought and nothing else.
    GlobalSave EarlySave() {
        GlobalSave save = FirstSave();
        // The pattern starts at the shop's key and runs to `isOpened` without crossing a closing
        // brace, so the shop's own flag is set and the zones' flags of the same name are not.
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

    // `edit` runs between the boot and the quit, so what it changes is in place when the save is
    // written.
    GlobalSave FirstSave(const Action& edit = {}) {
        Boot();
        edit();
        app->Quit();
        return GlobalSave::Deserialize(ReadFile(path));
    }

    static void SetEverywhere(GlobalSave& save, const std::string& keys, const std::string& value) {
        // The keys may be an alternation, hence the inner group. `$01` in the replacement is
        // written with two digits so that a value beginning with a digit is not taken for part of
        // the group's number.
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
        // The state after playing is compared with the state after merely loading it and quitting
        // again, slot by slot and in the same order.
        const auto before = slotsAfterQuit();
        Boot();
        const auto after = slotsAfterQuit();
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); i++) EXPECT_EQ(*after[i].json, *before[i].json) << seconds;
    }
}

using Json = nlohmann::ordered_json;
using Place = Json::json_pointer;

// Slots carry the hash of their key and not the key itself, so the lookup hashes first. A missing
// slot throws, which stops a test whose key has become wrong.
SavedDataContainer& SlotOf(GlobalSave& save, std::string_view key) {
    const auto found = std::ranges::find(save.saveObjects, StableStringHash(key), &SavedDataContainer::hash);
    if (found == save.saveObjects.end()) throw std::out_of_range(std::string(key));
    return *found;
}

// Returns an edit to be applied later to a copy of the save. The key is held as a view, so its
// text must outlive the function; the callers here pass literals.
Function<void(GlobalSave&)> SetSlot(std::string_view key, const std::optional<std::string>& json) {
    return [key, json](GlobalSave& save) { SlotOf(save, key).json = json; };
}

// The game's keys are hashed for the comparison, since the slot has no key to compare.
bool IsKnown(const SavedDataContainer& slot) {
    return std::ranges::count(GameController::KnownSlots(), slot.hash,
                              [](const SaveController::KnownSlot& known) { return StableStringHash(known.key); }) > 0;
}

// One row of the table: how to spoil, and what the player should then meet. The defaults describe
// a late save that came through unharmed, so a row names only what differs. An empty `mend` means
// that saving is expected to work without help.
struct Damage {
    const char* name;
    Function<void(GlobalSave&)> spoil = [](GlobalSave&) {};  // a late save with 77 in cash
    Function<void()> spoilFolder = [] {};                    // or the folder or the disk, once that save is there
    Function<void()> mend = {};                              // what puts the folder or the disk right again
    std::string money = "77";
    bool hasTheBuilding = true;
    TutorialStage stage = TutorialStage::Done;
    const char* kept = nullptr;  // beside the save: the file as it was, before the first write
};

// What a player who starts from a damaged save or folder meets: a game that goes on from what could be read, the file
// as it was kept beside it, and a quit pop-up that says the hospital is saved only once it is.
TEST_F(WholeSaveTest, ADamagedSaveOrFolderPlaysOnFromWhatItHolds) {
    const auto files = std::make_shared<FaultyFiles>();
    // Set before the first boot, and shared, so that the test can fill the disk or protect a file
    // under the running game.
    settings.files = files;
    GlobalSave late = LateSave();
    SlotOf(late, "currency:0").json = R"({"amount":77})";
    const std::string temporary = path + ".tmp";
    using enum TutorialStage;

    const Damage damages[] = {
        {.name = "a missing slot",
         .spoil =
             [](GlobalSave& save) {
                 // The tutorial's slot still says that it is done, yet without the level there is
                 // no building, and the game is expected back at the first stage.
                 std::erase_if(save.saveObjects, [](auto& slot) { return slot.hash == StableStringHash("level"); });
             },
         .hasTheBuilding = false,
         .stage = GotoPickMoney,
         .kept = ".damaged"},
        {.name = "a null slot",
         .spoil = SetSlot("level", "null"),
         .hasTheBuilding = false,
         .stage = GotoPickMoney,
         .kept = ".damaged"},
        {.name = "a slot of another type", .spoil = SetSlot("currency:0", "[77]"), .money = "0", .kept = ".damaged"},
        {.name = "a foreign slot",
         .spoil = [](GlobalSave& save) { save.saveObjects.push_back({StableStringHash("other:1"), R"("hello")"}); }},
        {.name = "no zones",
         .spoil =
             [](GlobalSave& save) {
                 Json level = Json::parse(*SlotOf(save, "level").json);
                 level["ZoneSaves"] = Json::array();
                 SlotOf(save, "level").json = level.dump();
             },
         .hasTheBuilding = false,
         .stage = GotoPickMoney,
         .kept = ".damaged"},
        {.name = "a stage that does not exist",
         .spoil = SetSlot("tutorial", R"({"TutorialStage":-7})"),
         .kept = ".damaged"},
        {.name = "a stage of the tutorial after it",
         .spoil = SetSlot("tutorial", R"({"TutorialStage":12})"),
         .kept = ".damaged"},
        {.name = "a pipe in the save's place",
         .spoilFolder = [&] { std::remove(path.c_str()), mkfifo(path.c_str(), 0600); },
         .money = "0",
         .hasTheBuilding = false,
         .stage = GotoPickMoney,
         .kept = ".unreadable"},
        {.name = "a folder in the temporary file's place",
         .spoilFolder = [&] { std::filesystem::create_directories(temporary + "/theirs"); },
         .mend = [&] { std::filesystem::remove_all(temporary); }},
        {.name = "a read-only temporary file left behind",
         .spoilFolder =
             [&] {
                 // No `mend` here: the game has to get past the stale file by itself.
                 WriteFile(temporary, "stale");
                 files->Protect(temporary);
             }},
        {.name = "a full disk", .spoilFolder = [&] { files->FillDisk(true); }, .mend = [&] { files->FillDisk(false); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        GlobalSave spoilt = late;
        damage.spoil(spoilt);
        const std::string bytes = spoilt.Serialize();
        WriteFile(path, bytes);
        // Comes after the save is written, because one of the damages replaces that very file.
        damage.spoilFolder();

        Boot();
        EXPECT_EQ(UIController::GamePage<UIGame>().Counters()->FindPanel(Currency::Type::Money)->text->GetText(),
                  damage.money);
        EXPECT_EQ(LevelController::CurrentLevel()->shopEntrance->IsOpened(), damage.hasTheBuilding);
        EXPECT_EQ(TutorialController::CurrentTutorialStage(), damage.stage);

        const Text& said = *UIController::GamePage<UIGame>().GameQuitText();
        // Lets the time for a save pass, waits until the write has ended, and steps once more so
        // that the page can show how it went.
        const auto runToTheWritesEnd = [&](float seconds) {
            RunFor(seconds);
            SaveController::WaitForWrite();
            Step();
        };
        Input::SendBackKey();
        runToTheWritesEnd(0.5f);
        // The notice must be up exactly when the row needs mending, that is, when the save cannot
        // have succeeded yet.
        EXPECT_EQ(UIController::GamePage<UIGame>().SaveNotice()->IsActiveSelf(), static_cast<bool>(damage.mend));
        if (damage.mend) {
            EXPECT_EQ(said.GetText(), "Your hospital could not be saved. The game keeps trying.");
            damage.mend();
            // Nothing is asked of the game after the mending; it has to try again on its own
            // within its save delay.
            runToTheWritesEnd(SaveController::kSaveDelay);
        }
        EXPECT_EQ(said.GetText(), "Your hospital is saved, and will be waiting for you.");
        app->Quit();
        TakeErrors();

        if (damage.kept) {
            const std::string aside = path + damage.kept;
            // The pipe is recognised by its kind before any read is tried, since reading it could
            // block. Other files must match the spoilt save byte for byte.
            EXPECT_TRUE(std::filesystem::is_fifo(aside) || ReadFile(aside) == bytes);
            std::remove(aside.c_str());
        }
        // The expected copy has just been removed, so this catches a file set aside in a row that
        // should have kept none.
        EXPECT_FALSE(FileExists(path + ".damaged"));
        const auto written = GlobalSave::Deserialize(ReadFile(path)).saveObjects;
        for (const SavedDataContainer& slot : spoilt.saveObjects) {
            // Slots the game does not know must be written back once, neither dropped nor doubled.
            if (!IsKnown(slot)) EXPECT_EQ(std::ranges::count(written, slot), 1);
        }
    }
}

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
    // Holds the ends of the `int` range and one past it, a number too large for a `float`, and a
    // fraction where a whole number may be expected.
    std::vector<Json> values{nullptr, true, false, INT_MIN, INT_MAX, int64_t{INT_MAX} + 1, 1e300, 0.5, ""};
    values.push_back(Json::array());
    values.push_back(Json::object());
    // A list also gets an overlong version of itself: 100 copies of its last element, or of an
    // empty record if it had none.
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
            // Each known slot is read into a new record and written out again, so a field that
            // could not be read appears with its default. Two saves with equal text here are the
            // same game to the player.
            JsonFields::ReadWhatFits(*slot.json, *record);
            values += JsonFields::Write(*record);
        }
    }
    return values;
}

class DamagedSaveTest : public WholeSaveTest {
protected:
    // Errors are expected by the hundred here, so logging is turned off; the level outlasts the
    // test and is put back by the destructor.
    DamagedSaveTest() { Log::Configure(Log::Level::Off); }
    ~DamagedSaveTest() override { Log::Configure(Log::Level::Warning); }

    // Spoils one field at a time in an otherwise good save, for each slot and each bad value.
    void DamageEachField(const GlobalSave& good) {
        for (size_t slot = 0; slot < good.saveObjects.size(); slot++) {
            const Json record = Json::parse(*good.saveObjects[slot].json);
            std::map<std::string, std::vector<Place>> fields;
            CollectFields(record, Place(), "", fields);
            for (const auto& [name, places] : fields) {
                // The first place stands for all those that share the name when the extra values
                // for lists are chosen.
                for (const Json& value : BadValuesFor(record[places.front()])) {
                    SCOPED_TRACE(fmt::format("slot {}: {} = {:.30}", slot, name, value.dump()));
                    Json damaged = record;
                    // The value goes into all elements of a list at once, so one run covers the
                    // field however many zones there are.
                    for (const Place& place : places) damaged[place] = value;
                    GlobalSave save = good;
                    save.saveObjects[slot].json = damaged.dump();
                    ExpectPlayedOn(save.Serialize());
                }
            }
        }
        // Shows that the faults led to many different games, and that the shortcut for repeats has
        // not skipped nearly all of them.
        EXPECT_GT(played.size(), 100);
    }

private:
    // As far as it can be read, and the file as it was is kept beside the next one.
    void ExpectPlayedOn(const std::string& bytes) {
        Restart();
        WriteFile(path, bytes);
        // Reads the save without booting the game, which is enough to learn whether it is reported
        // as damaged. Auto-save is off for this reading.
        SaveController::Initialise(0, /*useAutoSave=*/false, /*clearSave=*/false, GameController::KnownSlots());
        EXPECT_FALSE(SaveController::IsNewGame());
        const bool isDamaged = TakeErrors() > 0;
        // `insert` reports whether the text was new. Leaving here, before the boot and the 12 s of
        // play, is what keeps the many combinations affordable.
        if (!played.insert(LoadedValues(bytes)).second) return;  // many faults read as the same game
        Boot();
        RunFor(12);  // through the intro, and the camera's first tours
        app->Quit();
        // The boot reads the same file again and may report the damage again, so that message is
        // accepted as the last error and any other is not.
        if (TakeErrors() > 0) EXPECT_THAT(Log::LastError(), testing::StartsWith("[Save Controller]: Part of the save"));
        if (isDamaged) EXPECT_TRUE(ReadFile(path + ".damaged") == bytes);
        std::remove((path + ".damaged").c_str());
    }

    // The loaded values already played. GoogleTest makes a new fixture for each test, so the early
    // and the late save do not share them.
    std::set<std::string> played;
};

TEST_F(DamagedSaveTest, AnEarlySaveWithAnyBadFieldPlaysOn) { DamageEachField(EarlySave()); }

TEST_F(DamagedSaveTest, ALateSaveWithAnyBadFieldPlaysOn) { DamageEachField(LateSave()); }

}  // namespace
}  // namespace wardsim
