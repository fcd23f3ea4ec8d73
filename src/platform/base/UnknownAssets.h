// A name that no asset has does not stop the game: it is logged once, and kept so that a test can fail on it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Name.h"

namespace wardsim::UnknownAssets {

void Report(std::string_view kind, Name name);
const std::vector<std::string>& All();  // of this run, as in: model "stool"

}  // namespace wardsim::UnknownAssets
