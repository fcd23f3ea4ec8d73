/*
 * Formats kind and name into one entry, and logs and keeps it only if this run has not met it
 * before.
 */
#include "platform/base/UnknownAssets.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"

namespace wardsim::UnknownAssets {
namespace {
PerRun<std::vector<std::string>> reported;
}

void Report(std::string_view kind, Name name) {
    std::string entry = fmt::format("{} \"{}\"", kind, name.Text());
    // The whole entry is compared, so one name missing under two kinds is reported twice.
    if (std::find(reported->begin(), reported->end(), entry) != reported->end()) return;
    Log::Warning("There is no {}", entry);
    reported->push_back(std::move(entry));
}

const std::vector<std::string>& All() { return *reported; }

}  // namespace wardsim::UnknownAssets
