#include "platform/base/PerRun.h"

#include <utility>
#include <vector>

namespace wardsim::detail {
namespace {

std::vector<std::pair<void (*)(void*), void*>>& Holders() {
    static std::vector<std::pair<void (*)(void*), void*>> holders;
    return holders;
}

}  // namespace

void AtEndOfRun(void (*reset)(void*), void* holder) { Holders().emplace_back(reset, holder); }

// Newest first. A value that a destructor brings back joins the list again, and goes next.
void EndRun() {
    while (!Holders().empty()) {
        const auto [reset, holder] = Holders().back();
        Holders().pop_back();
        reset(holder);
    }
}

}  // namespace wardsim::detail
