/*
 * Finds where a widget lies by climbing from it to its root canvas and composing one frame per
 * ancestor on the way back down. WidgetFrame::Of does the climb and OfChild each step down, for
 * which a RectTransform supplies the anchor point and the rectangle about the pivot. FromScreen
 * runs the mapping backwards, and the safe area and AnchoredPositionAt both rely on it.
 */
#include "platform/ui/RectTransform.h"

#include "platform/host/App.h"
#include "platform/ui/Canvas.h"

namespace wardsim {
namespace {

// Square pixels per square unit: a widget scaled to 0.0001 on both axes is about at the limit.
constexpr float kCollapsedArea = 1e-8f;

// Negative for a mirrored widget, so IsCollapsed takes its absolute value while FromScreen divides
// by it with its sign.
float AreaScale(const Mat4& m) { return m[0].x * m[1].y - m[1].x * m[0].y; }

// The origin is the middle of the screen. At 1920x1080 and scale 2 the rectangle runs from (-480,
// -270) to (480, 270), and its top right corner maps to pixel (1920, 1080).
WidgetFrame ScreenFrame(float scale) {
    const Vec2 half = App::GetDevice().screenSize / 2.0f;
    Mat4 matrix(scale);
    matrix[3] = Vec4(half, 0, 1);
    return {matrix, {-half / scale, half / scale}};
}

}  // namespace

WidgetFrame WidgetFrame::Of(const Object& widget) {
    const Canvas* canvas = widget.Find<Canvas>();
    // A canvas nested in another is not its own root, and is placed like any other child.
    const bool isRoot = canvas && &canvas->Root() == canvas;
    if (isRoot && canvas->space == Canvas::Space::Screen) return ScreenFrame(canvas->ScaleFactor());
    if (!isRoot && widget.Parent()) return Of(*widget.Parent()).OfChild(widget);

    const RectTransform* rect = widget.Find<RectTransform>();
    return {widget.WorldMatrix(), rect ? rect->RectWithin({}) : Rect{}};
}

WidgetFrame WidgetFrame::OfChild(const Object& child) const {
    const RectTransform* own = child.Find<RectTransform>();
    Rect area = rect;
    // FromScreen answers zero for a collapsed frame, which would wrongly pull the area in to the
    // origin.
    if (own && own->insideSafeArea && !IsCollapsed()) {
        const Rect safe = App::GetDevice().SafeArea();
        area = {glm::max(area.min, FromScreen(safe.min)), glm::min(area.max, FromScreen(safe.max))};
    }

    const Vec3 anchor(own ? own->AnchorPoint(area) : area.Centre(), 0);
    const Mat4 local = Placement(anchor + child.LocalPosition(), child.LocalRotation(), child.LocalScale());
    return {matrix * local, own ? own->RectWithin(area) : Rect{area.Size() / -2.0f, area.Size() / 2.0f}};
}

bool WidgetFrame::IsCollapsed() const { return std::abs(AreaScale(matrix)) < kCollapsedArea; }

Vec2 WidgetFrame::FromScreen(Vec2 pixels) const {
    if (IsCollapsed()) return {};
    const Vec2 p = pixels - Vec2(matrix[3]);
    return Vec2(p.x * matrix[1].y - p.y * matrix[1].x, p.y * matrix[0].x - p.x * matrix[0].y) / AreaScale(matrix);
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

// In a parent 400 wide, anchors 0 and 1 with a sizeDelta of -20 give a width of 380, from -190 to
// 190 about a central pivot.
Rect RectTransform::RectWithin(const Rect& parent) const {
    const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size * pivot, size * (1.0f - pivot)};
}

Vec2 RectTransform::AnchoredPositionAt(Vec2 pixels) const {
    if (!GetObject().Parent()) return pixels;
    const WidgetFrame parent = WidgetFrame::Of(*GetObject().Parent());
    return parent.IsCollapsed() ? Vec2(0) : parent.FromScreen(pixels) - AnchorPoint(parent.rect);
}

}  // namespace wardsim
