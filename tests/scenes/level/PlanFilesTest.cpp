// A designer's slip that would make the game impossible to finish is refused when the file is read.
#include <gmock/gmock.h>

#include "platform/base/Assets.h"
#include "scenes/level/Economy.h"
#include "scenes/level/FloorPlan.h"
#include "support/Files.h"

namespace wardsim {
namespace {

struct Slip {
    const char* key;  // its first number is replaced
    const char* value;
    const char* complaint;
};

Data Edited(const std::string& file, const Slip& slip) {
    std::string text = ReadFile(Assets::ResourceFolder() + "/assets/" + file);
    const size_t from = text.find_first_of("-0123456789", text.find(slip.key));
    text.replace(from, text.find_first_of(",]}", from) - from, slip.value);
    return Data::Parse(text, file);
}

template <class Table>
void ExpectRefused(const std::string& file, std::initializer_list<Slip> slips) {
    for (const Slip& slip : slips) {
        EXPECT_THAT([&] { Table::Read(Edited(file, slip)); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(slip.complaint)))
            << slip.key;
    }
}

TEST(Economy, RefusesTablesThatWouldJamTheGame) {
    ExpectRefused<Economy>("economy.json", {{R"("building")", "300", "at most 350"},
                                            {R"("shop")", "0", "shop"},
                                            {R"("shares")", "0", "a price above 0"},
                                            {R"("chair":)", "0", "within reach"},
                                            {R"("stars": {)", "0", "within reach"},
                                            {R"("levels")", "500", "more than the level before"}});
}

TEST(FloorPlan, RefusesLayoutsThatWouldStrandSomeone) {
    ExpectRefused<FloorPlan>("floorplan.json", {{R"("entranceWidth")", "5", "entranceWidth"},
                                                {R"("door")", "16", "at least 6 wide"},
                                                {R"("machinePad")", "-78", "more than 7"},
                                                {R"("fence")", "1", "between the barrier and the fence"}});
}

TEST(FloorPlan, RefusesTreesOnTheBuilding) {
    ExpectRefused<FloorPlan>("floorplan.json", {{R"("groves")", "-100", "keeps off the building"}});
}

TEST(FloorPlan, RefusesSizesThatWouldNeverFinishLoading) {
    ExpectRefused<FloorPlan>("floorplan.json", {{R"("groves")", "1e9", "from -1000 to 1000"},
                                                {R"("count":)", "2000000000", "from 1 to 200"}});
}

}  // namespace
}  // namespace wardsim
