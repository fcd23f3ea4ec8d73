// What a reader sees of the interface: each shown text at the size it is drawn, against what is drawn behind it, and
// each button's reach for a finger. It follows the painter's walk over the widgets and needs no GL, so that a check can
// hold every screen of the game to a smallest letter, a least contrast and a smallest target.
//
// A dp is 1/160 of an inch on a phone, which the interface takes to be 8/3 units of its 1080 x 1920 canvas: on a
// 540-wide phone it is 1.33 pixels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/ui/Canvas.h"

namespace wardsim {

class Button;
class Object;
class Camera;
class Text;

namespace Legibility {

inline constexpr float kUnitsPerDp = 32.0f / 12;
inline constexpr float kSmallestLetters = 12;  // dp of an em
inline constexpr float kSmallestTarget = 48;   // dp on each side
inline constexpr float kLeastContrast = 4.5f;

// Of the current screen.
float PixelsPerDp();

// Of two opaque sRGB colours, from 1 (the same) to 21 (black on white).
float Contrast(Color a, Color b);

struct ShownText {
    const Text* text;
    Canvas::Space space;
    Rect area;       // its rectangle on screen, in pixels from the bottom left
    float emPixels;  // the height of an em as drawn, after any shrinking to fit and any slant of its canvas
    Color color;     // opaque, as it shows over its ground
    Color edge;      // what the letters meet: their outline, or else the ground at its least contrast
    float contrast;  // of the two

    float EmDp() const { return emPixels / PixelsPerDp(); }
};

// The world is seen at a slant, so that what lies near the top of the screen is drawn smaller: a pad there is about
// half the size that it is at the middle. A world text is read where the doctor, at the middle, is on his way to it or
// stands on it: from a tenth of the screen's height to two thirds, and within its sides.
bool IsWhereThePlayerLooks(const Rect& pixels);

// Texts whose rectangles reach into the screen. Those on world canvases are left out without a camera.
std::vector<ShownText> Texts(const Camera* camera);

struct TouchTarget {
    const Button* button;
    Rect area;  // what takes its touches, on screen, in pixels

    Vec2 SizeDp() const { return area.Size() / PixelsPerDp(); }
};

// A widget's name after those of the four objects over it, to tell of it in a finding.
std::string PlaceOf(const Object& widget);

// Buttons that a touch at their centre would press now.
std::vector<TouchTarget> Targets();

}  // namespace Legibility
}  // namespace wardsim
