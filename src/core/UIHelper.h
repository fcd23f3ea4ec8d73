#pragma once

#include <array>

#include "platform/base/Math.h"

namespace wardsim::UIHelper {

inline constexpr float kPanelHeight = 115;

// The size of a counter that fits so many characters.
inline Vec2 GetPanelSize(int charactersCount) {
    constexpr std::array<float, 6> kWidths{200, 215, 240, 268, 272, 300};
    const auto index = static_cast<size_t>(charactersCount);
    return {index < kWidths.size() ? kWidths[index] : kWidths.back(), kPanelHeight};
}

}  // namespace wardsim::UIHelper
