/*
 * Caches the shaped glyphs of a text. SetText marks them stale only when the text really differs,
 * and Glyphs shapes them again on demand.
 */
#include "platform/ui/Text.h"

#include "platform/render/Outline.h"

namespace wardsim {

void Text::SetText(std::string_view value) {
    if (value == text) return;
    text = value;
    isShaped = false;
}

// Each line is shaped alone, so that no kerning reaches across a break.
const std::vector<ShapedGlyph>& Text::Glyphs() const {
    if (isShaped) return glyphs;
    glyphs.clear();
    std::string_view rest = text;
    for (size_t start = 0;;) {
        const size_t end = rest.find('\n');
        const size_t first = glyphs.size();
        Outline::ShapeInto(rest.substr(0, end), glyphs);
        // Shaping counts clusters from the start of each line. In "ab\ncd" the second line starts
        // at byte 3, so its "c" moves from 0 to 3.
        for (size_t i = first; i < glyphs.size(); i++) glyphs[i].cluster += static_cast<uint32_t>(start);
        if (end == std::string_view::npos) break;
        glyphs.push_back({.index = kLineBreak, .cluster = static_cast<uint32_t>(start + end)});
        rest.remove_prefix(end + 1);
        start += end + 1;
    }
    isShaped = true;
    return glyphs;
}

}  // namespace wardsim
