#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/ShapedGlyph.h"
#include "platform/ui/Graphic.h"

namespace wardsim {

// UTF-8 text in the game's one typeface, centred vertically in its rectangle.
class Text final : public Graphic {
public:
    enum class Align { Left, Centre, Right };

    // Stands for a '\n' among the glyphs.
    static constexpr uint32_t kLineBreak = UINT32_MAX;

    float fontSize = 48;  // in canvas units
    Align align = Align::Centre;
    bool wraps = false;  // at spaces; '\n' always breaks
    bool shrinksToFit = true;
    Color outlineColor = kClear;

    // An icon that stands before the first line, and is aligned with it as one piece: a price and its currency.
    Name icon;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    // Shaped when first asked for after a change, since most texts stay the same from one frame to the next.
    // Clusters count from the start of the text.
    const std::vector<ShapedGlyph>& Glyphs() const;

private:
    std::string text;
    mutable std::vector<ShapedGlyph> glyphs;
    mutable bool isShaped = false;
};

}  // namespace wardsim
