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
    EXPECT_EQ(Preferences::GetFloat("volume", 1), 0);
    EXPECT_EQ(Preferences::GetString("name"), "café");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetInt("name", 3), 3);
    EXPECT_EQ(Preferences::GetString("hired", "none"), "none");
}

TEST_F(StorageTest, OddPreferenceValuesReadAsTheFallback) {
    WriteFile(path, R"({"a": 99999999999, "b": [1], "c": null, "d": 1e300, "e": 1.5, "good": 2})");
    for (const char* key : {"a", "b", "c", "d", "e"}) EXPECT_EQ(Preferences::GetInt(key, -1), -1) << key;
    EXPECT_EQ(Preferences::GetInt("good"), 2);
}

TEST_F(StorageTest, BrokenPreferencesAreSetAsideNeverOverEarlierOnes) {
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
    files->BreakAt(1, FaultyFiles::Fault::Error);
    Preferences::SetInt("first", 1);
    Preferences::WaitForWrite();
    EXPECT_EQ(TakeErrors(), 1);
    Preferences::SetInt("second", 2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("first"), 1);
}

TEST_F(StorageTest, TheLockTurnsASecondCopyAwayAndReportsAFolderThatCannotBeMade) {
    const std::string data = folder.Path() + "/new/wardsim";
    {
        const DataFolderLock first(data);
        EXPECT_THROW(DataFolderLock{data}, FatalError);
    }
    EXPECT_NO_THROW(DataFolderLock{data});
    EXPECT_THROW(DataFolderLock{data + "/lock/below-a-file"}, FatalError);
}

}  // namespace
}  // namespace wardsim
