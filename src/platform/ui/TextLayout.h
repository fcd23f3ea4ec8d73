#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/render/ShapedGlyph.h"

namespace wardsim {

class Text;

// Breaks a Text into lines at the largest size that fits its rectangle. One layout is reused for every text.
class TextLayout {
public:
    // In ems.
    static constexpr float kLineHeight = 1.22f;
    static constexpr float kIconSize = 1.25f;
    static constexpr float kIconGap = 0.24f;

    struct Line {
        std::string_view letters;
        std::span<const ShapedGlyph> glyphs;  // the Text's, until it changes
        float width = 0;                      // in ems, with the icon on the first line
    };

    void Arrange(const Text& text, Vec2 room);
    float Height() const;  // in ems, from the top of the capitals to the last baseline

    float fontSize = 0;
    std::vector<Line> lines;

private:
    void BreakLines(const Text& text, float maxWidth);
};

}  // namespace wardsim
