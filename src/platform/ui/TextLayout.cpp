#include "platform/ui/TextLayout.h"

#include <limits>

#include "platform/base/Utf8.h"
#include "platform/render/Outline.h"
#include "platform/ui/FieldAtlas.h"
#include "platform/ui/Text.h"

namespace wardsim {
namespace {

constexpr float kShrinkStep = 0.94f;

}  // namespace

float TextLayout::Height() const {
    return static_cast<float>(lines.size() - 1) * kLineHeight + Outline::kCapitalHeight;
}

void TextLayout::Arrange(const Text& text, Vec2 room, FieldAtlas& atlas) {
    const bool hasRoom = room.x > 0 && room.y > 0;
    const bool wraps = text.wraps && hasRoom;
    for (fontSize = text.fontSize;; fontSize *= kShrinkStep) {
        BreakLines(text, wraps ? room.x / fontSize : std::numeric_limits<float>::max(), atlas);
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

void TextLayout::BreakLines(const Text& text, float maxWidth, FieldAtlas& atlas) {
    lines.clear();
    std::string_view rest = text.GetText();
    const char* start = rest.data();
    float width = text.icon ? kIconSize + (rest.empty() ? 0 : kIconGap) : 0;
    Line upToSpace;

    const auto endLine = [&](const Line& line) {
        lines.push_back(line);
        start = line.letters.end() + 1;
        rest = {start, text.GetText().data() + text.GetText().size()};
        width = 0;
        upToSpace = {};
    };

    while (!rest.empty()) {
        const Line soFar{{start, rest.data()}, width};
        const char32_t letter = TakeCodePoint(rest);
        if (letter == '\n') {
            endLine(soFar);
            continue;
        }
        if (letter == ' ') upToSpace = soFar;
        width += atlas.Letter(letter).advance;
        if (width > maxWidth && !upToSpace.letters.empty()) endLine(Line(upToSpace));
    }
    lines.push_back({{start, rest.data()}, width});
}

}  // namespace wardsim
