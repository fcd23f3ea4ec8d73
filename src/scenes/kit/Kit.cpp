/*
 * Makes styled widgets by stacking small builders. SetPlace gives an object its rectangle, Box
 * does so for a new child, Sprite and Label add a picture or a text to a box, and windows, bars
 * and buttons are put together from those. No state is kept between calls: what comes back refers
 * to components in the object tree. For a compound widget that is often an inner part, such as a
 * bar's fill or a tile's picture, with the outer part as its parent.
 */
#include "scenes/kit/Kit.h"

#include "platform/base/Assets.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/IdleMotion.h"
#include "platform/ui/VerticalLayout.h"

namespace wardsim::Kit {
namespace {

constexpr float kLip = 16;  // as in the "button/..." sprites
constexpr float kSinkDepth = 12;
constexpr float kBackdropAlpha = 0.72f;
constexpr float kFloorClearance = 0.1f;  // above rugs and markings

// No name means white, which leaves a sprite in its own colours.
Color ColorOf(Name color) { return color ? Assets::PaletteColor(color) : kWhite; }

Canvas& WorldCanvas(Parent parent, Canvas::Space space, Vec3 position, Vec2 size, float scale) {
    Object& object = Box(parent, Centred(size), "Canvas").GetObject();
    // Comes after Box, whose anchored position this replaces. With the scale below, 100 canvas
    // units at 0.03 span 3 of the parent's units.
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
    return object.Add<Canvas>(space);
}

Image& FatFace(Parent parent, const Place& place, Name color) {
    // The colour picks the sprite, as in "button/green", rather than tinting it, so it must be one
    // that has such a sprite.
    Image& image = Sprite(parent, place, "button/" + color.Text());
    image.GetObject().name = "Button";
    MakeButton(image).sinkDepth = kSinkDepth;
    return image;
}

void AddRibbon(Parent window, std::string_view title, Name color) {
    // On a 900-unit window the band is 900 - 2 * 190 = 520 wide; each end, 132 wide and centred 12
    // outside it, reaches 78 further. The ends are added first, so the band overlaps them.
    RectTransform& ribbon = Box(window, Across(kTop, 6, 136, 190), "Ribbon");
    Icon(ribbon, At(kLeftEdge, {-12, -20}, Vec2(132)), "shape/ribbonEnd", color);
    Icon(ribbon, At(kRightEdge, {12, -20}, Vec2(132)), "shape/ribbonEnd", color).GetObject().SetLocalScale({-1, 1, 1});
    Title(Sprite(ribbon, Fill(), "panel/ribbon", color), Fill(30, 0, 30, 0), title, 70);
}

}  // namespace

Canvas& ScreenCanvas(Object& object, int sortOrder) {
    object.Add<CanvasScaler>();
    return Page(object, sortOrder);
}

Canvas& Page(Object& object, int sortOrder) {
    SetPlace(object, Fill());
    object.Add<GraphicRaycaster>();
    return object.Add<Canvas>(Canvas::Space::Screen, sortOrder);
}

Canvas& Billboard(Parent parent, Vec3 position, Vec2 size, float scale) {
    return WorldCanvas(parent, Canvas::Space::Billboard, position, size, scale);
}

Canvas& WallCanvas(Parent parent, Vec3 position, Vec2 size, float scale) {
    return WorldCanvas(parent, Canvas::Space::World, position, size, scale);
}

Canvas& FloorCanvas(Parent parent, Vec2 size, float scale) {
    // A wall canvas tipped over: the lift keeps it out of the plane of the floor, and the turn
    // about x lays it flat.
    Canvas& canvas = WallCanvas(parent, kUp * kFloorClearance, size, scale);
    canvas.GetObject().SetLocalEuler({90, 0, 0});
    return canvas;
}

RectTransform& SetPlace(Object& object, const Place& place) {
    // An object that was placed before keeps its RectTransform and is only moved; a second is
    // never added.
    RectTransform* found = object.Find<RectTransform>();
    RectTransform& rect = found ? *found : object.Add<RectTransform>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.sizeDelta = place.size;
    rect.SetAnchoredPosition(place.position);
    return rect;
}

RectTransform& Box(Parent parent, const Place& place, Name name) {
    return SetPlace(parent.object.AddChild(name), place);
}

RectTransform& SafePanel(Parent parent) {
    RectTransform& rect = Box(parent, Fill(), "Safe Area");
    rect.insideSafeArea = true;
    return rect;
}

CanvasGroup& Group(Parent parent, const Place& place, Name name) {
    return Box(parent, place, name).GetObject().Add<CanvasGroup>();
}

RectTransform& Column(Parent parent, const Place& place, float spacing) {
    RectTransform& rect = Box(parent, place, "Column");
    rect.GetObject().Add<VerticalLayout>().spacing = spacing;
    return rect;
}

Text& Label(Parent parent, const Place& place, std::string_view text, float size, Text::Align align, Name color) {
    Text& label = Box(parent, place, "Text").GetObject().Add<Text>();
    label.SetText(text);
    label.fontSize = size;
    label.align = align;
    label.color = ColorOf(color);
    return label;
}

Text& Title(Parent parent, const Place& place, std::string_view text, float size, Name color) {
    Text& title = Label(parent, place, text, size, Text::Align::Centre, color);
    title.outlineColor = ColorOf("ink");
    return title;
}

Text& Paragraph(Parent parent, const Place& place, std::string_view text, float size, Name color) {
    Text& paragraph = Label(parent, place, text, size, Text::Align::Centre, color);
    paragraph.wraps = true;
    return paragraph;
}

Image& Sprite(Parent parent, const Place& place, Name sprite, Name color) {
    Image& image = Box(parent, place, "Image").GetObject().Add<Image>();
    image.sprite = sprite;
    image.color = ColorOf(color);
    return image;
}

Image& Icon(Parent parent, const Place& place, Name sprite, Name color) {
    Image& icon = Sprite(parent, place, sprite, color);
    icon.GetObject().name = "Icon";
    icon.outlined = true;
    return icon;
}

Image& Pill(Parent parent, const Place& place) { return Sprite(parent, place, "panel/counter"); }
Image& Card(Parent parent, const Place& place) { return Sprite(parent, place, "panel/card"); }

Image& Tile(Parent parent, const Place& place, Name color, Name sprite) {
    constexpr float kMargin = 0.11f;
    Image& tile = Sprite(parent, place, "panel/tile", color);
    // Anchors instead of units: the picture takes the middle 78% of the tile at any size.
    return Icon(tile, {Vec2(kMargin), Vec2(1 - kMargin), {}, {}}, sprite);
}

Image& Rays(Parent parent, const Place& place, Name color) {
    Image& rays = Sprite(parent, place, "shape/rays", color);
    rays.color.a = 0.9f;
    Spin(rays, -18);
    return rays;
}

Image& Window(Parent parent, const Place& place, std::string_view title, Name color) {
    Image& sheet = Sprite(parent, place, "panel/window");
    sheet.raycastTarget = true;
    if (!title.empty()) AddRibbon(sheet, title, color);
    return sheet;
}

Image& Backdrop(Parent parent, bool stopsTouches) {
    // A negative inset makes it overhang its parent by 400 on each side, so it covers the notches
    // even from within a safe area.
    constexpr float kBeyondNotches = -400;
    Image& backdrop = Sprite(parent, Fill(kBeyondNotches), "panel/backdrop");
    backdrop.color.a = kBackdropAlpha;
    backdrop.raycastTarget = stopsTouches;
    return backdrop;
}

Image& Bubble(Parent parent, const Place& place, Name icon) {
    Image& bubble = Sprite(parent, place, "shape/bubble");
    // The icon's centre is at 0.58 of the height, not 0.5, since the tail takes up the bottom of
    // the sprite.
    return Icon(bubble, {{0.23f, 0.31f}, {0.77f, 0.85f}, {}, {}}, icon);
}

Image& Bar(Parent parent, const Place& place, Name color) {
    Image& fill = Sprite(Sprite(parent, place, "panel/track"), Fill(6), "panel/fill", color);
    fill.fillAmount = 0;
    return fill;
}

Image& Ring(Parent parent, const Place& place, Name color) {
    Image& track = Sprite(parent, place, "shape/ring", "ink");
    track.color.a = 0.55f;
    Image& fill = Sprite(track, Fill(), "shape/ring", color);
    fill.fillMethod = Image::Fill::Radial;
    fill.fillAmount = 0;
    return fill;
}

Slider& SliderBar(Parent parent, const Place& place, Name color) {
    Image& fill = Bar(parent, place, color);
    Slider& slider = fill.GetObject().Parent()->Add<Slider>();
    slider.fill = fill;
    return slider;
}

Button& MakeButton(Parent widget) {
    Button& button = widget.object.Add<Button>();
    if (const RectTransform* rect = widget.object.Find<RectTransform>()) {
        for (int axis = 0; axis < 2; axis++) {
            // With equal anchors sizeDelta is the real size; on a stretched axis it is only a
            // difference from the parent's, so that axis is skipped.
            if (rect->anchorMin[axis] != rect->anchorMax[axis]) continue;
            // One margin serves both axes, so the shorter side decides: the 108 by 116 close
            // button needs (128 - 108) / 2 = 10. A side over 128 gives a negative value, and max
            // keeps it from lowering the margin.
            button.touchMargin = std::max(button.touchMargin, (kTouchSize - rect->sizeDelta[axis]) / 2);
        }
    }
    return button;
}

ButtonParts FatButton(Parent parent, const Place& place, Name color, std::string_view text, Name icon) {
    const float height = place.size.y > 0 ? place.size.y : kTouchSize;
    Image& face = FatFace(parent, place, color);
    // The bottom inset keeps the text off the lip. At a height of 150 the size is (150 - 16) *
    // 0.46, about 62; the cap of 68 takes over from about 164.
    Text& label = Title(face, Fill(26, kLip, 26, 0), text, std::min((height - kLip) * 0.46f, 68.0f));
    label.icon = icon;
    return {face.GetObject().Get<Button>(), face, label, face.GetObject()};
}

Button& IconButton(Parent parent, const Place& place, Name color, Name icon) {
    Image& face = FatFace(parent, place, color);
    // Relative to the height: 128 gives about 18 a side, and 34 at the bottom with the lip. A
    // height of zero or less leaves only the lip.
    const float margin = std::max(place.size.y, 0.0f) * 0.14f;
    Icon(face, Fill(margin, margin + kLip, margin, margin), icon);
    return face.GetObject().Get<Button>();
}

Button& CloseButton(Parent window) {
    // Centred 26 in from the corner, so it sticks out 28 to the right and 32 above.
    return IconButton(window, At(kTopRight, {-26, -26}, {108, 116}), "red", "icon/close");
}

Button& TextButton(Parent parent, const Place& place, std::string_view text, Name color) {
    return MakeButton(Label(parent, place, text, 50, Text::Align::Centre, color));
}

ButtonParts Tab(Parent parent, const Place& place, std::string_view text, bool selected) {
    const ButtonParts tab = FatButton(parent, place, "blue", text);
    // Only the sprite tells the tabs apart; to change the selection, swap the sprites of the old
    // and the new one.
    tab.image.sprite = selected ? kSelectedTab : kRestingTab;
    return tab;
}

void Pulse(Parent widget, float amount, float period) {
    widget.object.Add<IdleMotion>(IdleMotion::Kind::Pulse, Vec2(amount), period);
}
void Bob(Parent widget, Vec2 offset, float period) {
    widget.object.Add<IdleMotion>(IdleMotion::Kind::Bob, offset, period);
}

void Spin(Parent widget, float degreesPerSecond) {
    // The sign goes into the turn and the rate into the period: -18 becomes -360 degrees in 20
    // seconds. The speed must not be 0, since the period divides by it.
    widget.object.Add<IdleMotion>(IdleMotion::Kind::Spin, Vec2(std::copysign(360.0f, degreesPerSecond)),
                                  360 / std::abs(degreesPerSecond));
}

void PopInOnEnable(Parent widget) { widget.object.Add<IdleMotion>(IdleMotion::Kind::PopIn, Vec2(0.7f), 0.3f); }

}  // namespace wardsim::Kit
