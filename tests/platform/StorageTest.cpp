/*
 * Writes preferences and files to the test's own folder and checks what can be read back, also
 * after failed writes and from broken files. Restart() begins a new run on the same folder, so
 * what a test reads after it has come from the disk. Faults come from a FaultyFiles, either put in
 * the settings before a Restart() or used directly.
 */
#include <sys/stat.h>

#include <filesystem>

#include "platform/base/Guarded.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/Preferences.h"
#include "support/AppTest.h"
#include "support/FaultyFiles.h"
#include "support/Files.h"

namespace wardsim {
namespace {

class StorageTest : public AppTest {
protected:
    // The file that Preferences itself uses, so a test can put contents of its own there.
    const std::string path = folder.Path() + "/prefs.json";
};

TEST_F(StorageTest, PreferencesSurviveAKillAndKeepTheirTypes) {
    Preferences::SetInt("hired", -7);
    Preferences::SetFloat("speed", 4.8f);
    Preferences::SetFloat("volume", 0);
    Preferences::SetString("name", "café");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("hired"), -7);
    EXPECT_EQ(Preferences::GetFloat("speed"), 4.8f);
    // A stored 0 is a value and must win over the fallback of 1.
    EXPECT_EQ(Preferences::GetFloat("volume", 1), 0);
    EXPECT_EQ(Preferences::GetString("name"), "café");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // A key that holds another type gives the fallback, with no conversion either way.
    EXPECT_EQ(Preferences::GetInt("name", 3), 3);
    EXPECT_EQ(Preferences::GetString("hired", "none"), "none");
}

TEST_F(StorageTest, OddPreferenceValuesReadAsTheFallback) {
    // There is no Restart() here, so the file must not have been read before the first Get. "a" is
    // beyond a 32-bit int and "e" is not whole: neither is cut to fit.
    WriteFile(path, R"({"a": 99999999999, "b": [1], "c": null, "d": 1e300, "e": 1.5, "good": 2})");
    for (const char* key : {"a", "b", "c", "d", "e"}) EXPECT_EQ(Preferences::GetInt(key, -1), -1) << key;
    EXPECT_EQ(Preferences::GetInt("good"), 2);
}

TEST_F(StorageTest, BrokenPreferencesAreSetAsideNeverOverEarlierOnes) {
    // The first is cut short and does not parse. The second is valid JSON, but not an object.
    for (const char* broken : {R"({"hired": 1)", "[]"}) {
        WriteFile(path, broken);
        Restart();
        EXPECT_EQ(Preferences::GetInt("hired", 5), 5);
    }
    EXPECT_EQ(ReadFile(path + ".unreadable"), R"({"hired": 1)");
    EXPECT_EQ(ReadFile(path + ".unreadable.2"), "[]");
}

TEST_F(StorageTest, APreferenceThatCouldNotBeWrittenGoesWithTheNext) {
    const auto files = std::make_shared<FaultyFiles>();
    settings.files = files;
    Restart();
    // Makes the write of "first" fail. The value stays in memory, and the write for "second"
    // carries both.
    files->BreakAt(1, FaultyFiles::Fault::Error);
    Preferences::SetInt("first", 1);
    // The error must have been reported before it is counted, so the write has to end first.
    Preferences::WaitForWrite();
    EXPECT_EQ(TakeErrors(), 1);
    Preferences::SetInt("second", 2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("first"), 1);
}

// Opening a pipe would wait for a writer, and the game would hang as it starts.
TEST_F(StorageTest, OnlyAPlainFileCanBeRead) {
    const std::string pipe = folder.Path() + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {folder.Path(), std::string("/dev/null"), pipe}) {
        EXPECT_THROW(App::Files().Read(path), std::system_error) << path;
    }
}

// A temporary file that a stopped write left behind is ours to replace, even one that cannot be written, and so is an
// empty folder in its place. A folder with something in it is not.
TEST_F(StorageTest, AReplaceClearsOnlyWhatIsItsOwnFromItsWay) {
    FaultyFiles files;
    const std::string save = folder.Path() + "/save";
    const std::string temporary = save + ".tmp";
    WriteFile(temporary, "stale");
    files.Protect(temporary);
    files.Replace(save, "1");
    EXPECT_EQ(ReadFile(save), "1");

    std::filesystem::create_directory(temporary);
    files.Replace(save, "2");
    EXPECT_EQ(ReadFile(save), "2");

    std::filesystem::create_directories(temporary + "/theirs");
    EXPECT_THROW(files.Replace(save, "3"), std::system_error);
    EXPECT_EQ(ReadFile(save), "2");
    EXPECT_TRUE(std::filesystem::exists(temporary + "/theirs"));
}

TEST_F(StorageTest, TheLockTurnsASecondCopyAwayAndReportsAFolderThatCannotBeMade) {
    const std::string data = folder.Path() + "/new/wardsim";
    {
        // Makes both missing folders and holds the lock to the end of this block. A second lock is
        // refused even within the same process, and can be had once the first is gone.
        const DataFolderLock first(data);
        EXPECT_THROW(DataFolderLock{data}, FatalError);
    }
    EXPECT_NO_THROW(DataFolderLock{data});
    // The lock leaves a file named "lock" in the folder, and no folder can be made beneath a file.
    EXPECT_THROW(DataFolderLock{data + "/lock/below-a-file"}, FatalError);
}

}  // namespace
}  // namespace wardsim
