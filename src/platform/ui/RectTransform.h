// The rectangle of a widget, in canvas units with y up.
//
// A widget's anchored position is its Object's local position, and its Object's rotation and scale apply about the
// pivot, so plain tweens (LocalMove, Scale) work on widgets. Object::Position() knows nothing of anchors: ask
// ScreenPosition() where a widget is. Nothing is cached, so every answer is right at once, with or without a window.
//
// An object under a canvas that has no RectTransform covers its parent's rectangle.
#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// A rectangle and the matrix that takes it to screen pixels, or on a world canvas to the world.
struct WidgetFrame {
    Mat4 matrix{1};
    Rect rect{};

    static WidgetFrame Of(const Object& widget);
    WidgetFrame OfChild(const Object& child) const;

    Vec2 ToScreen(Vec2 local) const { return matrix * Vec4(local, 0, 1); }
    Vec2 FromScreen(Vec2 pixels) const;  // zero when the widget is scaled to nothing
    bool IsCollapsed() const;
    bool Covers(Vec2 pixels) const { return !IsCollapsed() && rect.Contains(FromScreen(pixels)); }
};

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f};  // fractions of the parent's rectangle
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};          // added to the distance between the anchors: the size, where they coincide
    bool insideSafeArea = false;  // keeps a full-screen rectangle clear of notches

    Vec2 AnchoredPosition() const { return GetObject().LocalPosition(); }
    void SetAnchoredPosition(Vec2 position) const { GetObject().SetLocalPosition({position, 0}); }

    WidgetFrame Frame() const { return WidgetFrame::Of(GetObject()); }
    Vec2 Size() const { return Frame().rect.Size(); }

    // On screen canvases, in pixels from the bottom left.
    Vec2 ScreenPosition() const { return Frame().ToScreen({}); }  // of the pivot
    void SetScreenPosition(Vec2 pixels) const { SetAnchoredPosition(AnchoredPositionAt(pixels)); }
    Vec2 AnchoredPositionAt(Vec2 pixels) const;  // where it would have to be for its pivot to lie there
    Vec2 ScreenToLocal(Vec2 pixels) const { return Frame().FromScreen(pixels); }

    // The pivot's place when the anchored position is zero, and the rectangle about the pivot.
    Vec2 AnchorPoint(const Rect& parent) const;
    Rect RectWithin(const Rect& parent) const;
};

}  // namespace wardsim
