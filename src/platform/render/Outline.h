// Flat figures for extruded shapes: closed contours, filled by the non-zero rule.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/PatchWriter.h"
#include "platform/render/ShapedGlyph.h"

namespace wardsim {

struct Outline {
    static constexpr float kCapitalHeight = 0.73f;  // of the text font's em

    // How far, in ems, a chord may stray from its curve: for meshes, and for the interface.
    static constexpr float kCoarse = 0.012f;
    static constexpr float kFine = 0.001f;

    std::vector<std::vector<Vec2>> contours;

    // The glyphs of one line of UTF-8 text, in order from left to right, with the font's ligatures. A letter that the
    // font lacks shows as its blank box.
    static std::vector<ShapedGlyph> Shape(std::string_view text);
    static void ShapeInto(std::string_view text, std::vector<ShapedGlyph>& glyphs);  // adds them to the end

    // Both are centred. A capital, or an icon's square, is `size` high.
    static Outline OfText(std::string_view text, float size);
    static Outline OfIcon(Name icon, float size, float tolerance = kCoarse);

    // In ems, with its baseline starting at the origin.
    void AddGlyph(uint32_t glyph);

    // With no depth it is one face, seen from -z, and from +z too if it has a back.
    void Extrude(PatchWriter& writer, float depth, bool hasBack) const;
};

}  // namespace wardsim
