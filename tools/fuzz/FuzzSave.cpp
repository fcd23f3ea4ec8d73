// Any bytes are either rejected with an error, or read as a save that survives being written and read again, and so
// is what fits of each of its slots.
#include <cstdlib>
#include <stdexcept>

#include "core/GlobalSave.h"
#include "core/JsonFields.h"

namespace {

using namespace wardsim;

// Every kind of field, under names that the sample saves hold.
struct Leaf {
    float value = 0;
    bool isOpened = false;
    void Fields(JsonFields& field) { field("value", value)("isOpened", isOpened); }
};

struct Sample {
    int amount = 0;
    std::string note;
    std::vector<Leaf> list;
    std::optional<Leaf> record;
    void Fields(JsonFields& field) {
        field("amount", amount)("note", note)("upgradeLevel", list)("TutorialStage", record);
    }
};

bool Accepts(const Action& read) {
    try {
        read();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GlobalSave save;
    if (!Accepts([&] { save = GlobalSave::Deserialize({reinterpret_cast<const char*>(data), size}); })) return 0;
    if (GlobalSave::Deserialize(save.Serialize()).saveObjects != save.saveObjects) std::abort();

    // The game reads what fits of any slot, and must be able to read back whatever it then writes.
    for (const SavedDataContainer& slot : save.saveObjects) {
        Sample sample;
        JsonFields::ReadWhatFits(slot.json.value_or(""), sample);
        const std::string written = JsonFields::Write(sample);
        Sample again;
        JsonFields::Read(written, again);
        if (JsonFields::Write(again) != written) std::abort();
    }
    return 0;
}
