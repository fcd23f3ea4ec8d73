#include "core/StableStringHash.h"

#include <array>
#include <bit>

namespace wardsim {
namespace {

uint32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    const int ones = std::countl_one(lead);
    uint32_t point = lead & (0x7fU >> ones);
    text.remove_prefix(1);
    for (int i = 1; i < ones && !text.empty(); i++) {
        point = point << 6 | (static_cast<uint8_t>(text.front()) & 0x3fU);
        text.remove_prefix(1);
    }
    return point;
}

}  // namespace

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
            mix(0xd800 + ((point - 0x10000) >> 10));
            mix(0xdc00 + (point & 0x3ff));
        }
    }
    return static_cast<int32_t>(lanes[0] + lanes[1] * 1566083941U);
}

}  // namespace wardsim
