/*
 * Pins down the binary save file and the JSON held in its slots. The hash test fixes the numbers
 * that identify slots; the GlobalSave tests compare reading and writing with files from another
 * writer and demand that damaged ones are refused. The JsonFields tests use the small Shelf and
 * Shop structs to set the strict reader, which throws at the first misfit, against the lenient
 * one, which keeps what fits and lists the faults.
 */
#include "core/GlobalSave.h"

#include <gtest/gtest.h>

#include "core/JsonFields.h"
#include "core/StableStringHash.h"
#include "support/Files.h"

namespace wardsim {
namespace {

using namespace std::string_literals;

constexpr int64_t kSecondOfJanuary2026 = 1'767'323'045'000'000;

std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    // A pattern that no longer occurs fails the test here; otherwise the caller would go on with
    // unchanged bytes.
    EXPECT_NE(bytes.find(from), std::string::npos);
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (size_t at = 0; (at = bytes.find(from, at)) != std::string::npos; at += to.size()) {
        bytes.replace(at, from.size(), to);
    }
    return bytes;
}

// Slots are identified by these hashes, so a changed result would cut existing saves off from
// their data. The second case carries a zero byte inside the string and must hash like plain
// "abc": what follows the zero does not count.
TEST(StableStringHash, GivesTheStoredValues) {
    const std::pair<std::string, int32_t> cases[] = {
        {"abc", 1099313834},      {"abc\0d"s, 1099313834},     {"level", 1594891052},
        {"tutorial", 1462263128}, {"currency:0", -1172237503}, {"PlayerMovementSpeed", 221896407},
        {"é€😀", 2053399070},
    };
    for (const auto& [text, hash] : cases) EXPECT_EQ(StableStringHash(text), hash) << text;
}

TEST(GlobalSave, ReadsTheFilesOfAnotherWriter) {
    const std::pair<const char*, size_t> files[] = {
        {"no-slots.save", 0}, {"three-slots.save", 3}, {"five-slots.save", 5}};
    for (const auto& [name, slots] : files) {
        const GlobalSave save = GlobalSave::Deserialize(ForeignSave(name));
        EXPECT_EQ(save.saveObjects.size(), slots);
        // Both times have an exact binary form, so they can be compared without a tolerance.
        EXPECT_EQ(save.gameTime, 12.5f);
        EXPECT_EQ(save.lastFlushTime, 2.25f);
        EXPECT_EQ(save.lastExitTime, kSecondOfJanuary2026);
    }

    const auto slots = GlobalSave::Deserialize(ForeignSave("five-slots.save")).saveObjects;
    EXPECT_EQ(slots[0].hash, StableStringHash("currency:0"));
    EXPECT_EQ(slots[0].json, R"({"amount":1500})");
    // A slot may have no text at all, which is kept apart from an empty one.
    EXPECT_EQ(slots[2].json, std::nullopt);
    // Too long for a length of seven bits, so this slot exercises a longer length prefix.
    EXPECT_GT(slots[3].json->size(), 127U);
    EXPECT_EQ(slots[4].json, R"({"TutorialStage":1})");
}

TEST(GlobalSave, WritesTheSameBytesAsThatWriterAndAcceptsAnyLibrary) {
    for (const char* name : {"three-slots.save", "five-slots.save"}) {
        const std::string bytes = ForeignSave(name);
        // The two names have seven letters each, so the lengths stored in the file stay right. The
        // reader has to accept the foreign name and the writer has to put its own back, or the
        // bytes would differ.
        EXPECT_EQ(GlobalSave::Deserialize(Replaced(bytes, "Wardsim", "Another")).Serialize(), bytes) << name;
    }
}

TEST(GlobalSave, ReadsBackAnyNumberOfSlots) {
    for (const int count : {0, 4, 5, 600}) {  // each fills the list's storage differently
        GlobalSave save;
        // The texts grow by 40 characters a slot, from an empty one to 23960 in the last of 600,
        // so short and long lengths both occur. The flag alternates, which would show up slots
        // that got mixed.
        for (int i = 0; i < count; i++) save.saveObjects.push_back({i, std::string(size_t{40} * i, 'x'), i % 2 == 0});
        EXPECT_EQ(GlobalSave::Deserialize(save.Serialize()).saveObjects, save.saveObjects);
    }
}

TEST(GlobalSave, RejectsEveryTruncation) {
    const std::string bytes = ForeignSave("five-slots.save");
    // With an empty file the loop below would check nothing and pass.
    ASSERT_FALSE(bytes.empty());
    // Stops one byte short of the whole file, which is valid and would not throw.
    for (size_t size = 0; size < bytes.size(); size++) {
        EXPECT_THROW(GlobalSave::Deserialize(bytes.substr(0, size)), std::runtime_error) << size;
    }
}

TEST(GlobalSave, RejectsForgedRecords) {
    // Patterns with zero bytes need the s suffix, as a plain literal would end at the first zero
    // when it is turned into a string.
    const std::pair<std::string, std::string> forgeries[] = {
        {"Corvel.GlobalSave", "Corvel.GlobalEvil"},
        {"\x04json", "\x04jsox"},
        {"\x01\0\0\0\x03\0\0\0\x04\x19"s, "\x01\0\0\0\xff\xff\xff\x7f\x04\x19"s},  // two billion slots
        {"\x0e{\"amount\":120}", "\xff\xff\xff\xff\x07"},                          // a text of two gigabytes
        {"\x09\x05\0\0\0"s, "\x09\x01\0\0\0"s},                                    // the root as its own slot
        {"\x09\x05\0\0\0"s, "\x09\x63\0\0\0"s},                                    // a slot that is never written
        {"\x01\x06\0\0\0\x05"s, "\x01\x05\0\0\0\x05"s},                            // one id for two slots
    };
    for (const auto& [from, to] : forgeries) {
        // The patterns hold unprintable bytes, so the message prints them escaped.
        EXPECT_THROW(GlobalSave::Deserialize(Replaced(ForeignSave("three-slots.save"), from, to)), std::runtime_error)
            << testing::PrintToString(to);
    }
}

struct Shelf {
    // Starts at 1 so that a default that was kept can be told from a number that was zeroed.
    int sold = 1;
    bool open = false;
    void Fields(JsonFields& field) { field("sold", sold)("open", open); }
};

struct Shop {
    std::vector<Shelf> shelves;
    std::optional<Shelf> spare;
    Shelf window;
    // The order of these calls is the order in which the fields are written, whatever order the
    // text had.
    void Fields(JsonFields& field) { field("shelves", shelves)("spare", spare)("window", window); }
};

TEST(JsonFields, WritesInOrderAndKeepsDefaultsForWhatIsMissing) {
    Shop shop;
    // A null window keeps its defaults, the unknown "other" is skipped, and a null in the list
    // still makes a shelf, with default values. The spare is missing from the text and is written
    // as null.
    JsonFields::Read(R"({"window":null,"other":[1],"shelves":[{"open":true},null]})", shop);
    EXPECT_EQ(JsonFields::Write(shop), R"({"shelves":[{"sold":1,"open":true},{"sold":1,"open":false}],)"
                                       R"("spare":null,"window":{"sold":1,"open":false}})");
}

TEST(JsonFields, RejectsWrongTypes) {
    // The nesting sits in a field that Shop does not have, so even a value that is to be skipped
    // must end in an exception and not exhaust the stack.
    const std::string deep = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"b":1})";
    // A null is refused for sold, though the test above accepts it for a whole window. 2147483648
    // is one more than a 32-bit int can hold.
    for (const std::string& text :
         {"{"s, "[]"s, R"({"shelves":{}})"s, R"({"shelves":[3]})"s, R"({"spare":{"open":1}})"s,
          R"({"window":{"sold":"3"}})"s, R"({"window":{"sold":1.5}})"s, R"({"window":{"sold":null}})"s,
          R"({"window":{"sold":2147483648}})"s, R"({"window":{"sold":1e999}})"s, deep}) {
        Shop shop;
        EXPECT_THROW(JsonFields::Read(text, shop), std::runtime_error) << text.substr(0, 40);
    }
}

// Each field or element that cannot be read keeps its value, as if the text lacked it, and the rest is read.
TEST(JsonFields, ReadsWhatFitsAndSaysWhereTheRestIs) {
    const std::string none = R"({"shelves":[],"spare":null,"window":{"sold":1,"open":false}})";
    // Each case gives the text, the shop as written back and the faults. In the second, the 3 in
    // the list still takes a place as a default shelf, so the shelf behind it keeps index 2, which
    // its fault names, and keeps its sold of 5 although its open is refused.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {R"({"window":{"sold":"3","open":true},"spare":{"sold":4}})",
         R"({"shelves":[],"spare":{"sold":4,"open":false},"window":{"sold":1,"open":true}})",
         "window/sold: expected a 32-bit whole number"},
        {R"({"shelves":[{"sold":2},3,{"open":1,"sold":5}],"spare":[]})",
         R"({"shelves":[{"sold":2,"open":false},{"sold":1,"open":false},{"sold":5,"open":false}],"spare":null,)"
         R"("window":{"sold":1,"open":false}})",
         "shelves/1: expected an object; shelves/2/open: expected true or false; spare: expected an object"},
        {R"({"shelves":{},"window":{"sold":7}})", R"({"shelves":[],"spare":null,"window":{"sold":7,"open":false}})",
         "shelves: expected a list"},
        {"[]", none, "expected an object"},
        {"{", none, "the text is not JSON"},
    };
    for (const auto& [text, written, faults] : cases) {
        Shop shop;
        std::string found;
        for (const std::string& fault : JsonFields::ReadWhatFits(text, shop))
            found += (found.empty() ? "" : "; ") + fault;
        EXPECT_EQ(JsonFields::Write(shop), written) << text;
        EXPECT_EQ(found, faults) << text;
    }
}

}  // namespace
}  // namespace wardsim
