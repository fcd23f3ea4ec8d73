#pragma once

#include <cstdint>
#include <string_view>

namespace wardsim {

// The hash of save keys and effect names, over the UTF-16 units of a UTF-8 text. It is stored, so it can never change.
int32_t StableStringHash(std::string_view text);

}  // namespace wardsim
