#include "platform/scene/Ref.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace wardsim {
namespace {

// Slot 0 is never handed out and never has generation 0, so a default handle needs no test of its own. The table
// outlasts a run, which keeps handles of an earlier run dead.
constexpr uint32_t kNullSlot = 1;

struct SlotTable {
    std::vector<uint32_t> generations{kNullSlot};
    std::vector<uint32_t> freeSlots;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

const uint32_t* Handle::generations = &kNullSlot;

Handle Handle::Acquire() {
    SlotTable& table = Table();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        generations = table.generations.data();
    }
    const uint32_t index = table.freeSlots.back();
    table.freeSlots.pop_back();
    return {index, generations[index]};
}

void Handle::Release() const {
    Table().generations[index]++;
    Table().freeSlots.push_back(index);
}

void ThrowNullRef(const char* function) { throw std::logic_error(std::string("Null reference in ") + function); }

}  // namespace wardsim
