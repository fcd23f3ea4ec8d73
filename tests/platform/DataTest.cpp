/*
 * Feeds broken or unexpected JSON to the reader and checks that each error gives the file, the
 * path to the value and what was wanted.
 */
#include "platform/base/Data.h"

#include <gmock/gmock.h>

#include "platform/base/Function.h"
#include "platform/base/Guarded.h"

namespace wardsim {
namespace {

TEST(DataTest, AFaultNamesTheFileTheKeyAndWhatWasExpected) {
    // The trailing comment is part of the input and must not fail the parse.
    const Data data = Data::Parse(R"({"zones": [{"fee": 5}, {"fee": -1, "colour": "puce"}]} // prices)", "a.json");
    const Data zone = data["zones"][1];
    // Indices count from zero, so asking for zones[2] needs a list of at least 3.
    const std::pair<Action, const char*> cases[]{
        {[&] { zone["fee"].AsInt(1); }, "a.json: zones[1].fee: expected a whole number of at least 1"},
        {[&] { zone["price"]; }, "a.json: zones[1]: expected the key \"price\""},
        {[&] { zone["colour"].AsColor(); }, "a.json: zones[1].colour: expected a colour"},
        {[&] { zone.AllowOnly({"fee", "color"}); }, "a.json: zones[1].colour: expected one of the keys fee, color"},
        {[&] { data["zones"][2]; }, "a.json: zones: expected a list of at least 3"},
        {[] { Data::Parse("{\n\"fee\" 5}", "b.json"); }, "b.json: parse error at line 2"},
    };
    for (const auto& [read, message] : cases) {
        // Only the start is compared, which leaves a message free to go on with further detail.
        EXPECT_THAT(read, testing::ThrowsMessage<FatalError>(testing::StartsWith(message)));
    }
}

}  // namespace
}  // namespace wardsim
