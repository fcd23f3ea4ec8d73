#pragma once

#include <algorithm>
#include <bit>
#include <string_view>

namespace wardsim {

// Removes the first letter of a UTF-8 text, which must not be empty, and gives it.
inline char32_t TakeCodePoint(std::string_view& utf8) {
    const auto first = static_cast<unsigned char>(utf8.front());
    const int ones = std::countl_one(first);
    const size_t length = std::min<size_t>(std::max(ones, 1), utf8.size());
    char32_t point = first & (0x7fU >> ones);
    for (size_t i = 1; i < length; i++) point = point << 6 | (static_cast<unsigned char>(utf8[i]) & 0x3fU);
    utf8.remove_prefix(length);
    return point;
}

}  // namespace wardsim
