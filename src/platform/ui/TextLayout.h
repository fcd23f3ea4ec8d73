#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Outline.h"

namespace wardsim {

class Text;

// Breaks a Text into lines at the largest size that fits its rectangle. One layout is reused for every text, and it
// keeps the shaped glyphs of the texts that it has seen lately: most stay the same from one frame to the next.
class TextLayout {
public:
    // In ems.
    static constexpr float kLineHeight = 1.22f;
    static constexpr float kIconSize = 1.25f;
    static constexpr float kIconGap = 0.24f;

    struct Line {
        std::string_view letters;
        std::span<const Outline::Glyph> glyphs;  // until the next Arrange
        float width = 0;                         // in ems, with the icon on the first line
    };

    void Arrange(const Text& text, Vec2 room);
    float Height() const;  // in ems, from the top of the capitals to the last baseline

    float fontSize = 0;
    std::vector<Line> lines;

private:
    struct Paragraph {
        std::string_view letters;
        std::span<const Outline::Glyph> glyphs;
    };

    // A text shaped again costs far more than one looked up. A text that has not been asked for while the cache
    // filled up once goes.
    class ShapedTexts {
    public:
        static constexpr size_t kKept = 256;

        std::span<const Outline::Glyph> Of(std::string_view text);
        void MakeRoom();  // before a layout, whose spans must last until the next

    private:
        struct Hash {
            using is_transparent = void;
            size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
        };
        using Texts = std::unordered_map<std::string, std::vector<Outline::Glyph>, Hash, std::equal_to<>>;
        Texts recent;
        Texts older;
    };

    void BreakLines(const Text& text, float maxWidth);
    void AddLine(const Paragraph& paragraph, size_t from, size_t to, float width);

    ShapedTexts shaped;
    std::vector<Paragraph> paragraphs;
};

}  // namespace wardsim
