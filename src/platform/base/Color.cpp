/*
 * Turns hex text into four float channels from 0 to 1, and channels back into one 32-bit value.
 */
#include "platform/base/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace wardsim {

std::optional<Color> Color::Parse(std::string_view hex) {
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return std::nullopt;
    uint32_t value = 0;
    // from_chars stops at the first character that is no hex digit, so anything but digits up to
    // the end is refused.
    if (std::from_chars(hex.begin() + 1, hex.end(), value, 16).ptr != hex.end()) return std::nullopt;
    // Six digits mean opaque: "#ff8000" becomes 0xff8000ff, so g is 128 / 255 and a is 1.
    if (hex.size() == 7) value = value << 8 | 0xff;
    const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

uint32_t Color::Packed() const {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call on a hot path
    const auto byte = [](float channel) { return static_cast<uint32_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

}  // namespace wardsim
