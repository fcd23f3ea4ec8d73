#include "platform/ui/TextLayout.h"

#include <limits>

#include "platform/ui/Text.h"

namespace wardsim {
namespace {

constexpr float kShrinkStep = 0.94f;

}  // namespace

std::span<const Outline::Glyph> TextLayout::ShapedTexts::Of(std::string_view text) {
    if (const auto found = recent.find(text); found != recent.end()) return found->second;
    if (const auto found = older.find(text); found != older.end())
        return recent.insert(older.extract(found)).position->second;
    return recent.emplace(text, Outline::Shape(text)).first->second;
}

void TextLayout::ShapedTexts::MakeRoom() {
    if (recent.size() < kKept) return;
    older = std::move(recent);
    recent.clear();
}

float TextLayout::Height() const {
    return static_cast<float>(lines.size() - 1) * kLineHeight + Outline::kCapitalHeight;
}

void TextLayout::Arrange(const Text& text, Vec2 room) {
    shaped.MakeRoom();
    paragraphs.clear();
    std::string_view rest = text.GetText();
    for (size_t end = 0; end != std::string_view::npos; rest.remove_prefix(end + 1)) {
        end = rest.find('\n');
        const std::string_view letters = rest.substr(0, end);
        paragraphs.push_back({letters, shaped.Of(letters)});
    }

    const bool hasRoom = room.x > 0 && room.y > 0;
    const bool wraps = text.wraps && hasRoom;
    for (fontSize = text.fontSize;; fontSize *= kShrinkStep) {
        BreakLines(text, wraps ? room.x / fontSize : std::numeric_limits<float>::max());
        if (!text.shrinksToFit || !hasRoom) return;

        const float widest = std::max(std::ranges::max(lines, {}, &Line::width).width, 0.01f);
        const float fitting = std::min(room.x / widest, room.y / Height());
        // Smaller letters may wrap into fewer lines, so wrapped text shrinks by steps.
        if (!wraps || fitting >= fontSize * kShrinkStep) {
            fontSize = std::min(fontSize, fitting);
            return;
        }
    }
}

// A line breaks at the last space that keeps it within the width, and one without a space overflows.
void TextLayout::BreakLines(const Text& text, float maxWidth) {
    lines.clear();
    float width = text.icon ? kIconSize + (text.GetText().empty() ? 0 : kIconGap) : 0;
    for (const Paragraph& paragraph : paragraphs) {
        struct Break {
            size_t at = 0;  // the space's glyph
            float width = 0;
        } lastSpace;
        size_t start = 0;
        for (size_t i = 0; i < paragraph.glyphs.size(); i++) {
            const Outline::Glyph& glyph = paragraph.glyphs[i];
            if (paragraph.letters[glyph.cluster] == ' ') lastSpace = {i, width};
            width += glyph.advance;
            if (width > maxWidth && lastSpace.at > start) {
                AddLine(paragraph, start, lastSpace.at, lastSpace.width);
                start = lastSpace.at + 1;
                i = lastSpace.at;
                width = 0;
                lastSpace = {};
            }
        }
        AddLine(paragraph, start, paragraph.glyphs.size(), width);
        width = 0;
    }
}

void TextLayout::AddLine(const Paragraph& paragraph, size_t from, size_t to, float width) {
    const auto byte = [&](size_t glyph) {
        return glyph < paragraph.glyphs.size() ? paragraph.glyphs[glyph].cluster : paragraph.letters.size();
    };
    lines.push_back({paragraph.letters.substr(byte(from), byte(to) - byte(from)),
                     paragraph.glyphs.subspan(from, to - from), width});
}

}  // namespace wardsim
