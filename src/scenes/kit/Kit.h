// The interface kit. Each function adds one styled widget under a parent, which may be an Object or any component:
//
//     Image& card = Kit::Card(page, Kit::Centred({900, 700}));
//     Kit::Label(card, Kit::Across(Kit::kTop, -90, 90, 40), "Nurse Amara", 56);
//     Kit::FatButton(card, Kit::At(Kit::kBottom, {0, 110}, {340, 136}), "green", "900", "icon/money")
//         .button.onClick.Add(window, &Window::Hire);
//
// Colours are palette names. Sprites are listed in assets/sprites/. A screen is at least 1080 x 1920 units.
#pragma once

#include <string_view>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Place.h"

namespace wardsim::Kit {

inline constexpr float kTouchSize = 128;  // 48 dp; smaller buttons get a margin that makes up for it

// At this scale a billboard's units look as large as the screen's, from the game's camera.
inline constexpr float kBillboardScale = 0.03f;

struct Parent {
    Parent(Object& object) : object(object) {}
    Parent(const Component& component) : object(component.GetObject()) {}
    Object& object;
};

// Canvases. The first two are added to the object itself; the others make a child.
Canvas& ScreenCanvas(Object& object, int sortOrder = 0);  // with its scaler and raycaster
Canvas& Page(Object& object, int sortOrder = 0);          // a nested canvas that fills its parent, with a raycaster
Canvas& Billboard(Parent parent, Vec3 position, Vec2 size, float scale = kBillboardScale);
Canvas& FloorCanvas(Parent parent, Vec2 size, float scale);  // just above the parent, read from the camera's side
Canvas& WallCanvas(Parent parent, Vec3 position, Vec2 size, float scale);  // upright, read from -z

// Unseen rectangles.
RectTransform& SetPlace(Object& object, const Place& place);  // adds the RectTransform if there is none
RectTransform& Box(Parent parent, const Place& place, Name name = "Box");
RectTransform& SafePanel(Parent parent);  // the screen less its notches
CanvasGroup& Group(Parent parent, const Place& place, Name name = "Group");
RectTransform& Column(Parent parent, const Place& place, float spacing);  // stacks its children from the top

// Text shrinks to fit. A title is white, or of a colour, with a dark outline; a label is plain, for cards.
Text& Title(Parent parent, const Place& place, std::string_view text, float size, Name color = {});
Text& Label(Parent parent, const Place& place, std::string_view text, float size,
            Text::Align align = Text::Align::Centre, Name color = "ink");
Text& Paragraph(Parent parent, const Place& place, std::string_view text, float size, Name color = "slate");

Image& Sprite(Parent parent, const Place& place, Name sprite, Name color = {});
Image& Icon(Parent parent, const Place& place, Name sprite, Name color = {});  // outlined, to stand on any ground
Image& Pill(Parent parent, const Place& place);                                // dark, for counters
Image& Card(Parent parent, const Place& place);                                // white, for rows and notices
Image& Tile(Parent parent, const Place& place, Name color, Name sprite);  // a picture on a colour; gives the picture
Image& Rays(Parent parent, const Place& place, Name color = "yellow");    // turning slowly, behind a reward

// The pale sheet of a pop-up, with a heading ribbon over its top edge if it has a title. It stops touches.
Image& Window(Parent parent, const Place& place, std::string_view title = {}, Name color = "blue");

// Dims the whole screen.
Image& Backdrop(Parent parent, bool stopsTouches = true);

// A round speech bubble with its tail at the bottom; gives the icon in it.
Image& Bubble(Parent parent, const Place& place, Name icon);

// Each gives its fill: set fillAmount. The track is the fill's parent.
Image& Bar(Parent parent, const Place& place, Name color = "green");
Image& Ring(Parent parent, const Place& place, Name color = "green");
Slider& SliderBar(Parent parent, const Place& place, Name color = "yellow");

struct ButtonParts {
    Button& button;
    Image& image;  // its sprite is "button/<colour>", and may be swapped
    Text& label;   // label.icon is the icon
    Object& object;
};

// Colours: blue, green, yellow, red, orange, purple, pink, teal, steel, slate, white.
ButtonParts FatButton(Parent parent, const Place& place, Name color, std::string_view text, Name icon = {});
Button& IconButton(Parent parent, const Place& place, Name color, Name icon);  // its one child is the icon's Image
Button& CloseButton(Parent window);                                            // on the top right corner
Button& TextButton(Parent parent, const Place& place, std::string_view text, Name color = "slate");  // a quiet choice
Button& MakeButton(Parent widget);  // turns any widget into a button

// A tab is a fat button whose sprite is swapped between these.
inline const Name kSelectedTab = "button/blue";
inline const Name kRestingTab = "button/steel";
ButtonParts Tab(Parent parent, const Place& place, std::string_view text, bool selected);

// Idle motion, in unscaled time. It changes only how a widget is drawn, never its object's pose.
void Pulse(Parent widget, float amount = 0.06f, float period = 1);
void Bob(Parent widget, Vec2 offset, float period = 1);
void Spin(Parent widget, float degreesPerSecond);
void PopInOnEnable(Parent widget);

}  // namespace wardsim::Kit
