#pragma once

#include <cstdint>

#include "platform/base/Math.h"

namespace wardsim {

// One of the text font's glyphs, placed after those before it by the font's kerning, in ems.
struct ShapedGlyph {
    uint32_t index = 0;
    uint32_t cluster = 0;  // the byte of the text at which the letters that it shows begin
    float advance = 0;
    Vec2 offset{0};  // from the pen
};

}  // namespace wardsim
