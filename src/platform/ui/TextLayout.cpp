/*
 * Breaks a text into lines and finds the font size at which they fit. Arrange calls BreakLines at
 * each size it tries, passing the room's width in ems, and measures the result until it fits. The
 * lines are views into the Text's letters and glyphs.
 */
#include "platform/ui/TextLayout.h"

#include <limits>

#include "platform/render/Outline.h"
#include "platform/ui/Text.h"

namespace wardsim {
namespace {

constexpr float kShrinkStep = 0.94f;

}  // namespace

float TextLayout::Height() const {
    // Needs at least one line, or the unsigned subtraction would wrap; BreakLines adds one even
    // for an empty text.
    return static_cast<float>(lines.size() - 1) * kLineHeight + Outline::kCapitalHeight;
}

void TextLayout::Arrange(const Text& text, Vec2 room) {
    const bool hasRoom = room.x > 0 && room.y > 0;
    const bool wraps = text.wraps && hasRoom;
    for (fontSize = text.fontSize;; fontSize *= kShrinkStep) {
        BreakLines(text, wraps ? room.x / fontSize : std::numeric_limits<float>::max());
        if (!text.shrinksToFit || !hasRoom) return;

        // The floor keeps the division below from dividing by zero when the text is empty.
        const float widest = std::max(std::ranges::max(lines, {}, &Line::width).width, 0.01f);
        const float fitting = std::min(room.x / widest, room.y / Height());
        // Smaller letters may wrap into fewer lines, so wrapped text shrinks by steps.
        if (!wraps || fitting >= fontSize * kShrinkStep) {
            // At size 48 a step goes down to 45.12. If the lines would fit at 46, that is taken at
            // once; if only at 40, the text is broken afresh at 45.12.
            fontSize = std::min(fontSize, fitting);
            return;
        }
    }
}

// A line breaks at the last space that keeps it within the width; one without a space overflows.
void TextLayout::BreakLines(const Text& text, float maxWidth) {
    const std::string_view letters = text.GetText();
    const std::span<const ShapedGlyph> glyphs = text.Glyphs();
    const auto addLine = [&](size_t from, size_t to, float width) {
        // A line's end may lie one past the last glyph, which stands for the end of the text.
        const auto byte = [&](size_t glyph) { return glyph < glyphs.size() ? glyphs[glyph].cluster : letters.size(); };
        lines.push_back({letters.substr(byte(from), byte(to) - byte(from)), glyphs.subspan(from, to - from), width});
    };

    lines.clear();
    float width = text.icon ? kIconSize + (letters.empty() ? 0 : kIconGap) : 0;
    size_t start = 0;
    struct Break {
        size_t at = 0;  // the space's glyph
        float width = 0;
    } lastSpace;
    const auto breakAt = [&](Break end) {
        addLine(start, end.at, end.width);
        // The space or line break itself belongs to neither line. The loop resumes just after it,
        // so letters already measured past a space are measured again for the new line.
        start = end.at + 1;
        width = 0;
        lastSpace = {};
        return end.at;  // where to go on from
    };
    for (size_t i = 0; i < glyphs.size(); i++) {
        const ShapedGlyph& glyph = glyphs[i];
        if (glyph.index == Text::kLineBreak) {
            breakAt({i, width});
            continue;
        }
        if (letters[glyph.cluster] == ' ') lastSpace = {i, width};
        width += glyph.advance;
        // Requiring a space after the line's first glyph rules out empty lines, and also the zero
        // that means no space was seen.
        if (width > maxWidth && lastSpace.at > start) i = breakAt(lastSpace);
    }
    addLine(start, glyphs.size(), width);
}

}  // namespace wardsim
