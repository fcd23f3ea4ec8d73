/*
 * Feeds the text's UTF-16 units in turn into two 32-bit lanes and joins them at the end, in
 * unsigned arithmetic, so that overflow wraps instead of being undefined.
 */
#include "core/StableStringHash.h"

#include <array>

#include "platform/base/Utf8.h"

namespace wardsim {

int32_t StableStringHash(std::string_view text) {
    std::array<uint32_t, 2> lanes{5381, 5381};
    size_t units = 0;
    const auto mix = [&](uint32_t unit) {
        uint32_t& lane = lanes[units++ % 2];
        lane = lane * 33 ^ unit;
    };
    while (!text.empty() && text.front() != '\0') {
        const uint32_t point = TakeCodePoint(text);
        if (point < 0x10000) {
            mix(point);
        } else {
            // Splits a point into its surrogate pair: 0x1F600 gives 0xD83D, then 0xDE00.
            mix(0xd800 + ((point - 0x10000) >> 10));
            mix(0xdc00 + (point & 0x3ff));
        }
    }
    return static_cast<int32_t>(lanes[0] + lanes[1] * 1566083941U);
}

}  // namespace wardsim
