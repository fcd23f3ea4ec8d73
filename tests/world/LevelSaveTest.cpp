/*
 * Guards the shape of the level's save and its way through a restart. One test pins the keys of
 * the records, one changes a hospital, restarts it and compares the whole text, and one applies a
 * handwritten save full of impossible numbers. SavedText flushes the save object before writing it
 * as JSON, so the text reflects the level at that moment.
 */
#include "world/LevelSave.h"

#include <nlohmann/json.hpp>

#include "operations/staff/NurseZoneSettings.h"
#include "support/HospitalTest.h"

namespace wardsim {
namespace {

using Json = nlohmann::ordered_json;

// Joins the member names with spaces in the order of the text, which ordered_json keeps where
// plain json would sort them: {"id": 0, "isOpened": true} gives "id isOpened".
std::string Keys(const Json& record) {
    std::string keys;
    for (const auto& member : record.items()) keys += (keys.empty() ? "" : " ") + member.key();
    return keys;
}

class LevelSaveTest : public HospitalTest {
protected:
    static std::string SavedText() {
        LevelSave& save = *SaveController::GetSaveObject<LevelSave>(LevelSave::kKey);
        save.Flush();
        return JsonFields::Write(save);
    }
};

TEST_F(LevelSaveTest, KeysAndOrderAreFixed) {
    Boot();
    const Json level = Json::parse(SavedText());
    const std::string purchase = "id placedCurrencyAmount isOpened";
    const std::string station =
        "placedCurrencyAmount isOpened upgradeLevel isUnlocked moneyStackAmount hasStaff onceOpened soldItems";
    // Each path is a JSON pointer, and the empty one means the whole document.
    const std::pair<const char*, std::string> records[] = {
        {"", "CurrentLevelID ZoneSaves AreaSaves ShopsaveData levelUpSaveData"},
        {"/ZoneSaves/12", purchase + " isUnlocked zone serviceZone roomZone upgradeArea nurseSettings counterSave "
                                     "shopSave all_Dispensers machineSave"},
        {"/ZoneSaves/0/zone", purchase + " isUnlocked tablesSaveData"},
        {"/ZoneSaves/0/roomZone", purchase + " roomsSaveData"},
        {"/ZoneSaves/0/roomZone/roomsSaveData/2", station},
        {"/ZoneSaves/1/serviceZone/roomsSaveData/2", station},
        {"/ZoneSaves/0/upgradeArea", purchase + " isUnlocked"},
        {"/ZoneSaves/0/nurseSettings", "openedNurses"},
        {"/ZoneSaves/0/all_Dispensers", purchase},
        {"/AreaSaves/3", purchase + " isUnlocked"},
        {"/ShopsaveData", purchase},
        {"/levelUpSaveData", "currentLevel currentStars"},
    };
    // `at` throws when the path leads nowhere, so a record that disappears fails the test as well.
    for (const auto& [path, keys] : records) EXPECT_EQ(Keys(level.at(Json::json_pointer(path))), keys) << path;
}

TEST_F(LevelSaveTest, RestartChangesNothing) {
    BootAfterTutorial([] {
        ZoneAt(2).SetOpened(true), ZoneAt(2).SetUnlocked(true);
        ZoneAt(2).Roster().UnlockNurse(false);
        // A part payment on a chair that is still closed must survive too.
        Chair(2, 1).SetPlaced(17);
        TheLevel().areas[0]->SetOpened(true);
        ZoneAt(3).SetUnlocked(true);
        ZoneAt(3).SetPlaced(123);
        LevelUpManager::Current().Load({3, 25});
    });
    ZoneAt(0).Counter()->OnMoneyAdded(35, true);
    Chair(1, 1).OnMoneyAdded(500, true);
    const std::string before = SavedText();

    QuitAndBoot();
    // Anything the game does in the first seconds after loading must leave the saved state alone
    // as well.
    RunFor(5);
    EXPECT_EQ(SavedText(), before);
    // A pile shows one bill for every five, so 35 makes 7.
    EXPECT_EQ(ZoneAt(0).Counter()->GetMoneyStack()->BillsShown(), 7);
    EXPECT_EQ(Chair(1, 1).GetMoneyStack()->CollectedMoney(), 500);
    EXPECT_EQ(ZoneAt(2).ActiveNurses().size(), 1);
    EXPECT_EQ(ZoneAt(3).RemainingAmount(), ZoneAt(3).PriceAmount() - 123);
    EXPECT_EQ(LevelUpManager::Current().currentStars, 25);
    EXPECT_FALSE(TheLevel().areas[0]->levelUnlockZone->IsActive());
    EXPECT_FALSE(TheLevel().areas[0]->newAreaPurchaseAreaBehaviour->IsLive());
}

TEST_F(LevelSaveTest, ValuesOutOfRangeAreClamped) {
    Boot();
    LevelSave save;
    // The save is applied straight to the running level. Zone 99 does not exist and must be passed
    // over, while 2000000000 still fits an int, so it is the clamping that is tested and not the
    // parsing.
    JsonFields::Read(R"({"ShopsaveData": {"isOpened": true, "placedCurrencyAmount": -5},
        "ZoneSaves": [{"id": 99}, {"id": 0, "counterSave": {"moneyStackAmount": -70}},
                      {"id": 2, "placedCurrencyAmount": -1, "nurseSettings": {"openedNurses": 2000000000}}],
        "levelUpSaveData": {"currentLevel": 400, "currentStars": -3}})",
                     save);
    save.Apply(TheLevel());

    EXPECT_EQ(TheLevel().shopEntrance->PlacedCurrencyAmount(), 0);
    EXPECT_EQ(ZoneAt(0).Counter()->moneyStackAmount, 0);
    EXPECT_EQ(ZoneAt(2).PlacedCurrencyAmount(), 0);
    // The nurse count comes down to the 2 that zone 2 can have, and level 400 to 13, the last one.
    EXPECT_EQ(ZoneAt(2).Roster().OpenedNurses(), 2);
    EXPECT_EQ(LevelUpManager::Current().currentLevel, 13);
    EXPECT_EQ(LevelUpManager::Current().currentStars, 0);
}

}  // namespace
}  // namespace wardsim
