// Flat figures for extruded shapes: closed contours, filled by the non-zero rule.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/PatchWriter.h"

namespace wardsim {

struct Outline {
    static constexpr float kCapitalHeight = 0.73f;  // of the text font's em

    // How far, in ems, a chord may stray from its curve: for meshes, and for the interface.
    static constexpr float kCoarse = 0.012f;
    static constexpr float kFine = 0.001f;

    // One of the text font's glyphs, placed after those before it by the font's kerning, in ems.
    struct Glyph {
        uint32_t index = 0;
        uint32_t cluster = 0;  // the byte of the text at which the letters that it shows begin
        float advance = 0;
        Vec2 offset{0};  // from the pen
    };

    std::vector<std::vector<Vec2>> contours;

    // The glyphs of one line of UTF-8 text, in order from left to right, with the font's ligatures. A letter that the
    // font lacks shows as its blank box.
    static std::vector<Glyph> Shape(std::string_view text);

    // Both are centred. A capital, or an icon's square, is `size` high.
    static Outline OfText(std::string_view text, float size);
    static Outline OfIcon(Name icon, float size, float tolerance = kCoarse);

    // In ems, with its baseline starting at the origin.
    void AddGlyph(uint32_t glyph);

    // With no depth it is one face, seen from -z, and from +z too if it has a back.
    void Extrude(PatchWriter& writer, float depth, bool hasBack) const;
};

}  // namespace wardsim
