// A designer's slip that would make the game impossible to finish is refused when the file is read.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "platform/base/Assets.h"
#include "scenes/level/Economy.h"
#include "scenes/level/FloorPlan.h"

namespace wardsim {
namespace {

struct Slip {
    const char* key;  // its first number is replaced
    const char* value;
    const char* complaint;
};

Data Edited(const std::string& file, const Slip& slip) {
    std::ostringstream content;
    content << std::ifstream(Assets::ResourceFolder() + "/assets/" + file).rdbuf();
    std::string text = content.str();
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

}  // namespace
}  // namespace wardsim
