#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace wardsim::CurrenciesHelper {

// The text of every amount shown: "999", "1.05K", "12.3K", "100K", "2.15B".
std::string Format(int value);

// Amounts stop at the 32-bit limits:  Saturate(int64_t{amount} * 2).
constexpr int Saturate(int64_t amount) {
    return static_cast<int>(
        std::clamp<int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace wardsim::CurrenciesHelper
