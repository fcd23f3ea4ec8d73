#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/Figure.h"

namespace wardsim {

// How far each texel lies inside a figure. Cut at a threshold, it gives a sharp edge or an outline at any size.
struct DistanceField {
    static constexpr float kSpread = 9;  // texels from the edge to either end of the range; 128 is the edge

    DistanceField(const Figure& figure, float texelsPerUnit);

    Rect bounds{};  // in the figure's units
    glm::ivec2 size{0};
    std::vector<uint8_t> texels;  // the bottom row first
};

}  // namespace wardsim
