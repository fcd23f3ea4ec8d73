#include "platform/base/Name.h"

#include <deque>
#include <unordered_map>

namespace wardsim {
namespace {

struct NameTable {
    std::deque<std::string> texts{""};  // a deque, so that the keys below stay where they are
    std::unordered_map<std::string_view, uint32_t> ids{{"", 0}};
};

NameTable& Table() {
    static NameTable table;
    return table;
}

}  // namespace

Name::Name(std::string_view text) {
    NameTable& table = Table();
    if (const auto known = table.ids.find(text); known != table.ids.end()) {
        id = known->second;
        return;
    }
    id = static_cast<uint32_t>(table.texts.size());
    table.ids.emplace(table.texts.emplace_back(text), id);
}

const std::string& Name::Text() const { return Table().texts[id]; }

}  // namespace wardsim
