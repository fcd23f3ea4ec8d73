#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

namespace wardsim {

// UTF-8 text in the game's one typeface, centred vertically in its rectangle.
class Text final : public Graphic {
public:
    enum class Align { Left, Centre, Right };

    float fontSize = 48;  // in canvas units
    Align align = Align::Centre;
    bool wraps = false;  // at spaces; '\n' always breaks
    bool shrinksToFit = true;
    Color outlineColor = kClear;

    // An icon that stands before the first line, and is aligned with it as one piece: a price and its currency.
    Name icon;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { text = value; }

private:
    std::string text;
};

}  // namespace wardsim
