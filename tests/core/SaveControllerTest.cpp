/*
 * Checks how the save reaches the disk and comes back, and what is left after a kill, a failed
 * write or a damaged file. Load restarts the app and reads the save again, so calling it straight
 * after a change plays the part of a kill. Change alters the number and marks the save as needed,
 * and RunToNextSave lets the delay pass and waits for the writer. Writes go through a FaultyFiles
 * object that outlives the restarts, counts renames and can break a chosen step or fill the disk.
 */
#include "core/SaveController.h"

#include <sys/stat.h>

#include <cstdio>

#include "core/GameEvents.h"
#include "core/GlobalSave.h"
#include "core/HospitalPreferences.h"
#include "platform/storage/Preferences.h"
#include "support/AppTest.h"
#include "support/FaultyFiles.h"
#include "support/Files.h"

namespace wardsim {
namespace {

class SaveTest : public AppTest {
protected:
    SaveTest() {
        // The same object stays in the settings through every Restart, so a fault armed before
        // Load is still waiting when the new app reads its files.
        settings.files = files;
        frameTime = 0.1f;
    }

    void Load() {
        Restart();
        // Known slots are read while the save is loaded: a spoilt "number" has already been
        // reported when Load returns, before a test asks for it.
        const SaveController::KnownSlot known[] = {{"number", &SaveController::Make<SimpleIntSave>}};
        SaveController::Initialise(0, /*useAutoSave=*/true, /*clearSave=*/false, known);
        // This must follow Initialise, because the preferences are matched against the save that
        // has just been read.
        HospitalPreferences::MatchSave(Object::Create("Game"));
    }

    // Needs a Load first, since without one the save object is null. The reference points into the
    // current save object, so fetch it again after each Load.
    static int& Number() { return SaveController::GetSaveObject<SimpleIntSave>("number")->value; }

    static void Change(int number) {
        Number() = number;
        // The value is a plain int, so the controller learns of the change through this call.
        SaveController::MarkAsSaveIsRequired();
    }

    void RunToNextSave() {
        RunFor(SaveController::kSaveDelay);
        // The delay starts the write, but the write may still be going on when the frames are
        // done. Without this wait a test could read the file too early.
        SaveController::WaitForWrite();
    }

    // An empty optional makes a slot with no text at all, which is a different case from a slot
    // whose text is empty.
    void WriteSlot(const std::string& key, const std::optional<std::string>& json) const {
        WriteFile(path, GlobalSave{.saveObjects = {{StableStringHash(key), json}}}.Serialize());
    }

    const std::shared_ptr<FaultyFiles> files = std::make_shared<FaultyFiles>();
    const std::string path = folder.Path() + "/save";
};

TEST_F(SaveTest, ChangesAreWrittenTogetherWithinFourSecondsEvenWhileTheGameStandsStill) {
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("number"), nullptr);
    EXPECT_EQ(TakeErrors(), 1);

    Load();
    RunToNextSave();
    // Nothing has been changed since loading, so the tick passes without creating a file.
    EXPECT_FALSE(FileExists(path));

    Change(1);
    Change(2);
    // The save delay has to run on unscaled time, or a paused game would never be saved.
    Time::SetScale(0);
    RunToNextSave();
    RunToNextSave();
    // Two changes and two ticks give one rename: the changes share a write, and the second tick
    // finds nothing new.
    EXPECT_EQ(files->Renames(), 1);

    Change(3);  // lost with the kill
    Load();
    EXPECT_EQ(Number(), 2);
}

TEST_F(SaveTest, PauseAndQuitWriteAtOnceAndAKillStillJoinsTheWriter) {
    const Action endings[] = {[&] { app->SetPaused(true); }, [&] { app->Quit(); }, SaveController::Save};
    Load();
    for (int i = 0; i < 3; i++) {
        Change(i + 1);
        endings[i]();
        // No tick or wait comes before this. The ending itself must have started the write, and
        // the restart must let it finish before the file is read.
        Load();
        EXPECT_EQ(Number(), i + 1);
    }
}

TEST_F(SaveTest, SlotsThatTheRunNeverAskedForKeepTheirText) {
    WriteFile(path, ForeignSave("five-slots.save"));
    const auto before = GlobalSave::Deserialize(ReadFile(path)).saveObjects;
    Load();
    Change(1);
    SaveController::UpdateTime(10);
    RunToNextSave();

    const GlobalSave after = GlobalSave::Deserialize(ReadFile(path));
    // Slots are compared by position, so both their text and their order have to survive. Using
    // at() makes a lost slot fail the test instead of reading past the end.
    for (size_t i = 0; i < before.size(); i++) EXPECT_EQ(after.saveObjects.at(i).json, before[i].json);
    EXPECT_EQ(after.gameTime, 22.5f);
}

TEST_F(SaveTest, AnUnreadableFileIsSetAsideAndANewGameStarts) {
    WriteFile(path, "not a save");
    Load();
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_TRUE(SaveController::IsNewGame());
    Change(1);
    RunToNextSave();
    EXPECT_EQ(ReadFile(path + ".unreadable"), "not a save");

    // Opening it would wait for a writer.
    std::remove(path.c_str());
    // A named pipe stands in the save's place, so a plain open for reading would block the game at
    // start.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    Load();
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_TRUE(SaveController::IsNewGame());
    Change(2);
    RunToNextSave();
    struct stat aside{};
    // The first name is taken by the file set aside earlier, so the next one gets a number.
    // Finding a pipe there shows that the thing itself was moved and not copied.
    EXPECT_TRUE(stat((path + ".unreadable.2").c_str(), &aside) == 0 && S_ISFIFO(aside.st_mode));
    Load();
    EXPECT_EQ(Number(), 2);

    // A slot with no text or with empty text gives the default value, yet the file was readable,
    // so this is not a new game.
    for (const auto& json : {std::optional<std::string>(), std::optional<std::string>("")}) {
        WriteSlot("number", json);
        Load();
        EXPECT_FALSE(SaveController::IsNewGame());
        EXPECT_EQ(Number(), 0);
    }
}

// Nobody asks for "other": whatever it holds goes back as it was. A slot that is asked for and cannot be read takes
// its defaults, alone, and the file is kept as it was before it is first overwritten.
TEST_F(SaveTest, ASlotThatCannotBeUsedTakesItsDefaultsAloneAndTheFileIsKept) {
    // The texts are a value of the wrong type, a list in place of an object, a text that breaks
    // off, and a good one. The number is what must be read; 0 also marks the spoilt cases.
    const std::pair<std::string, int> numbers[] = {
        {R"({"value":"ten"})", 0}, {"[10]", 0}, {"{", 0}, {R"({"value":10})", 10}};
    for (const auto& [json, number] : numbers) {
        SCOPED_TRACE(json);
        const std::optional<std::string> others[] = {R"("hello")", "{", std::nullopt};
        // The slot under test sits at index 0 and the three others behind it, which is why the
        // comparison below starts at 1.
        GlobalSave save{.saveObjects = {{StableStringHash("number"), json}}};
        for (int i = 0; const auto& other : others)
            save.saveObjects.push_back({StableStringHash("other:" + std::to_string(i++)), other});
        const std::string bytes = save.Serialize();
        WriteFile(path, bytes);

        Load();
        const bool isSpoilt = number == 0;
        EXPECT_EQ(TakeErrors(), isSpoilt ? 1 : 0);
        EXPECT_FALSE(SaveController::IsNewGame());
        EXPECT_EQ(Number(), number);
        Change(number + 1);
        RunToNextSave();

        const auto slots = GlobalSave::Deserialize(ReadFile(path)).saveObjects;
        ASSERT_GE(slots.size(), save.saveObjects.size());
        for (size_t i = 1; i < save.saveObjects.size(); i++) EXPECT_EQ(slots[i], save.saveObjects[i]);
        // The copy must equal the original bytes in the spoilt cases. For the good text no such
        // copy may appear.
        EXPECT_EQ(ReadFile(path + ".damaged") == bytes, isSpoilt);
        // A copy left here would be found by the next round and could hide a missing one.
        std::remove((path + ".damaged").c_str());
        Load();
        EXPECT_EQ(Number(), number + 1);
    }
}

TEST_F(SaveTest, AnUnreadableFileThatCouldNotBeMovedIsNotOverwritten) {
    WriteFile(path, "precious");
    // Step 0 is the next file operation, here the attempt to move the unreadable file aside while
    // loading.
    files->BreakAt(0, FaultyFiles::Fault::Error);
    Load();
    Change(1);
    // Armed again, so that the next tick fails at its first step too. The old file must then stay
    // in place and the new save must wait.
    files->BreakAt(0, FaultyFiles::Fault::Error);
    RunToNextSave();
    EXPECT_EQ(ReadFile(path), "precious");
    EXPECT_EQ(TakeErrors(), 3);

    // With no fault left, one tick both moves the old file aside and writes the change that was
    // still pending.
    RunToNextSave();
    EXPECT_EQ(ReadFile(path + ".unreadable"), "precious");
    Load();
    EXPECT_EQ(Number(), 1);
}

// The steps are the creation, each short write, the sync, the rename and the folder's sync.
TEST_F(SaveTest, AFaultOrAStopAtAnyStepLeavesTheOldOrTheNewSave) {
    for (const auto fault : {FaultyFiles::Fault::Error, FaultyFiles::Fault::Stop}) {
        std::vector<int> found;
        // Each round breaks the step after the one broken before, with the size of found as the
        // step's index. The loop ends when the index lies beyond the last step, so found then
        // holds one result for each step.
        while (true) {
            Load();
            // Saving 1 without a fault sets the old value anew, because a round that broke after
            // the rename leaves 2 in the file.
            Change(1);
            RunToNextSave();
            Change(2);
            files->BreakAt(static_cast<int>(found.size()), fault);
            RunToNextSave();
            if (!files->HasBroken()) break;

            EXPECT_EQ(TakeErrors(), 1);
            EXPECT_TRUE(SaveController::IsSaveRequired());
            Load();
            found.push_back(Number());
        }
        // The last fault armed was never reached. It is taken back here so that it cannot strike
        // the next series.
        files->BreakAt(-1, fault);

        ASSERT_GT(found.size(), 10U);
        std::vector<int> oldUntilTheRename(found.size(), 1);
        // Only the folder's sync comes after the rename, so the last step alone finds the new
        // value: 1, 1, ... 1, 2.
        oldUntilTheRename.back() = 2;
        EXPECT_EQ(found, oldUntilTheRename);
    }
}

// A failure is told once, on a frame after the write, until a write succeeds; a failure after that is told anew.
TEST_F(SaveTest, AFailedWriteIsTriedAgainAtEachTickAndItsOutcomeKnown) {
    Load();
    int failuresTold = 0;
    Happened().saveFailed.Add(Object::Create("Notice"), [&] { failuresTold++; });
    EXPECT_EQ(SaveController::LastWrite(), SaveController::WriteOutcome::None);
    Change(5);
    EXPECT_FALSE(SaveController::IsSaved());
    files->FillDisk(true);
    for (int tick = 0; tick < 3; tick++) {
        RunToNextSave();
        EXPECT_EQ(SaveController::LastWrite(), SaveController::WriteOutcome::Failed);
        EXPECT_FALSE(SaveController::IsSaved());
    }
    // Every failed tick logs an error, while the listener is told once for the whole series.
    EXPECT_EQ(TakeErrors(), 3);
    // The listener is called from a frame and not from the writer, so one more frame has to run
    // before the count is right.
    Step();
    EXPECT_EQ(failuresTold, 1);

    files->FillDisk(false);
    RunToNextSave();
    EXPECT_EQ(SaveController::LastWrite(), SaveController::WriteOutcome::Saved);
    EXPECT_TRUE(SaveController::IsSaved());
    files->FillDisk(true);
    Change(6);
    RunToNextSave();
    Step();
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(failuresTold, 2);

    // The 6 never reached the disk, and the failed attempts left the earlier 5 readable.
    Load();
    EXPECT_EQ(Number(), 5);
}

TEST_F(SaveTest, WithoutASaveOnlyTheHospitalsPreferencesAreReset) {
    for (const char* key : {"ReceptionistPurchased", "FirstTimeZone1", "setConsent", "Cloth_Picked"}) {
        Preferences::SetInt(key, 1);
    }
    Preferences::SetFloat("NurseSpeedShock1", 7.8f);

    WriteFile(path, ForeignSave("three-slots.save"));
    Load();
    // Four whole numbers and one float were set. With a save present, none of them is removed.
    EXPECT_EQ(Preferences::Keys().size(), 5U);

    SaveController::DeleteSaveFile();
    Load();
    // The keys that belong to the hospital are gone, while the consent and the picked cloth
    // outlive the save.
    EXPECT_EQ(Preferences::Keys(), (std::vector<std::string>{"Cloth_Picked", "setConsent"}));
}

TEST_F(SaveTest, TheHospitalsPreferencesAlwaysAgreeWithTheSave) {
    Load();
    Preferences::SetInt("CanPurchaseReceptionist", 1);
    Preferences::SetFloat("NurseSpeedShock1", 7.8f);
    // No call marks the save here. Setting the preferences must be enough for the next tick to
    // store them.
    RunToNextSave();

    // Killed after a hire has reached the preferences, and before its stars have reached the save.
    Preferences::SetInt("ReceptionistPurchased", 1);
    Preferences::SetInt("CanPurchaseReceptionist", 0);
    Load();
    // The save knows nothing of the hire, so loading takes it back, and the offer to hire returns
    // with it.
    EXPECT_EQ(Preferences::GetInt("ReceptionistPurchased"), 0);
    EXPECT_EQ(Preferences::GetInt("CanPurchaseReceptionist"), 1);

    // And the other way round: the save is there, and the preferences are lost.
    WriteFile(folder.Path() + "/prefs.json", "broken");
    Load();
    EXPECT_EQ(Preferences::GetInt("CanPurchaseReceptionist"), 1);
    EXPECT_EQ(Preferences::GetFloat("NurseSpeedShock1"), 7.8f);
}

}  // namespace
}  // namespace wardsim
