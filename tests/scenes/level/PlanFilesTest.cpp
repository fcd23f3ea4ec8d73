// A designer's slip that would make the game impossible to finish is refused when the file is read.
#include <gmock/gmock.h>

#include "platform/base/Assets.h"
#include "scenes/level/LevelDescription.h"
#include "support/Files.h"

namespace wardsim {
namespace {

// One bad edit, and a fragment that the refusal has to contain.
struct Slip {
    const char* key;  // its first number is replaced
    const char* value;
    const char* complaint;
};

// The search for the number begins where the key does, so a key may hold the number itself to pick
// one of several alike: `"opens": 5` with the value 4 becomes `"opens": 4`. The old number ends at
// the next comma or closing bracket. A key that the file lacks makes `replace` throw
// std::out_of_range, whose text has no such complaint, so the slip fails the test.
Data Edited(const std::string& file, const Slip& slip) {
    std::string text = ReadFile(Assets::ResourceFolder() + "/assets/" + file);
    const size_t from = text.find_first_of("-0123456789", text.find(slip.key));
    text.replace(from, text.find_first_of(",]}", from) - from, slip.value);
    return Data::Parse(text, file);
}

// The level's three files, one of them with a slip.
void ExpectRefused(const std::string& file, std::initializer_list<Slip> slips) {
    for (const Slip& slip : slips) {
        // Reads all three files afresh, so that each slip is judged alone and none adds to the one
        // before.
        const auto read = [&] {
            LevelDescription::Files files = LevelDescription::Files::FromAssets();
            Data& edited = file == "economy.json"     ? files.economy
                           : file == "floorplan.json" ? files.floorPlan
                                                      : files.progression;
            edited = Edited(file, slip);
            LevelDescription::Read(files);
        };
        EXPECT_THAT(read, testing::ThrowsMessage<std::exception>(testing::HasSubstr(slip.complaint))) << slip.key;
    }
}

TEST(Economy, RefusesTablesThatWouldJamTheGame) {
    ExpectRefused("economy.json", {{R"("building")", "300", "at most 350"},
                                   {R"("shop")", "0", "shop"},
                                   {R"("shares")", "0", "a price above 0"},
                                   {R"("chair":)", "0", "within reach"},
                                   {R"("stars": {)", "0", "within reach"},
                                   {R"("levels")", "500", "more than the level before"}});
}

// A fault names the file and the key, as the other files' do.
TEST(Progression, RefusesWaysThatLeadNowhere) {
    // A slip has to pass the checks before the one it aims at: 13 is outside the gate's range,
    // while 9 is inside it and fails only against the last wing. The gate's level of 40 is a fault
    // between two files, and the message names economy.json.
    ExpectRefused("progression.json",
                  {{R"("firstForSale")", "3", "progression.json: firstForSale: expected the room after the tutorial's"},
                   {R"("after":)", "4", "wings[0].after: expected a room before the one that the wing opens"},
                   {R"("opens": 5)", "4", "wings[1].opens: expected the first of a pair of rooms"},
                   {R"("opens": 7)", "3", "wings[2].opens: expected a room after the wing before"},
                   {R"("level": 7)", "5", "wings[2].level: expected a level above the wing before"},
                   {R"("zone")", "13", "gate.zone: expected a whole number from 1 to 12"},
                   {R"("zone")", "9", "gate.zone: expected a room of the last wing beyond its first pair"},
                   {R"("level": 11)", "40", "economy.json: levels: expected at least 40 levels"},
                   {R"("sceneryRooms")", "0", "sceneryRooms[0]"}});
}

TEST(FloorPlan, RefusesLayoutsThatWouldStrandSomeone) {
    ExpectRefused("floorplan.json", {{R"("entranceWidth")", "5", "entranceWidth"},
                                     {R"("door")", "16", "at least 6 wide"},
                                     {R"("machinePad")", "-78", "more than 7"},
                                     {R"("fence")", "1", "between the barrier and the fence"}});
}

TEST(FloorPlan, RefusesTreesOnTheBuilding) {
    // -100 is within the -1000 to 1000 that a coordinate may have, so it is the place that is
    // refused.
    ExpectRefused("floorplan.json", {{R"("groves")", "-100", "keeps off the building"}});
}

TEST(FloorPlan, RefusesSizesThatWouldNeverFinishLoading) {
    // 2000000000 still fits a 32-bit int, so the limit of 200 has to refuse it, not an overflow.
    ExpectRefused("floorplan.json",
                  {{R"("groves")", "1e9", "from -1000 to 1000"}, {R"("count":)", "2000000000", "from 1 to 200"}});
}

}  // namespace
}  // namespace wardsim
