#pragma once

#include "platform/base/Math.h"

namespace wardsim::Kit {

// Where a widget lies in its parent, in canvas units with y up. Its pivot is its centre.
struct Place {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 position;
    Vec2 size;
};

// clang-format off
inline constexpr Vec2 kTopLeft{0, 1},    kTop{0.5f, 1},       kTopRight{1, 1};
inline constexpr Vec2 kLeftEdge{0, 0.5f}, kCentre{0.5f, 0.5f}, kRightEdge{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0},    kBottomRight{1, 0};
// clang-format on

// With its centre at `position` from an anchor, or from the parent's centre.
inline Place At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, position, size}; }
inline Place At(Vec2 position, Vec2 size) { return At(kCentre, position, size); }
inline Place Centred(Vec2 size) { return At({0, 0}, size); }

// Covering the parent but for margins.
inline Place Fill(float left, float bottom, float right, float top) {
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -bottom - top}};
}
inline Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

// Across the parent but for side margins, with its centre `y` from the height of an anchor.
inline Place Across(Vec2 anchor, float y, float height, float margin = 0) {
    return {{0, anchor.y}, {1, anchor.y}, {0, y}, {-2 * margin, height}};
}

}  // namespace wardsim::Kit
