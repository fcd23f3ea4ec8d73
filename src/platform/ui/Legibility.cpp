/*
 * Reports which texts can be seen, with their drawn size and contrast, and which buttons can be
 * pressed. Texts sends a Walk over the world canvases, then the billboards, and another over the
 * screen layers. A Walk collects panels as grounds on its way and judges each text against those
 * collected so far, so it has to visit widgets in the order they are drawn. Targets makes a
 * recursive walk of its own and asks PointerRouter what a touch would reach.
 */
#include "platform/ui/Legibility.h"

#include <cmath>

#include "platform/host/App.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/WidgetState.h"

namespace wardsim::Legibility {
namespace {

constexpr float kOutlineShows = 0.5f;  // an outline fainter than this leaves the letters to their ground

// Undoes the sRGB curve, since luminance is a weighted sum of linear light and not of stored
// channel values.
float Linear(float channel) {
    return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// The weights add up to 1, so black gives 0 and white gives 1.
float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

// `below` must be opaque, as the result is declared to be. White at an alpha of 0.25 over black
// gives a grey of 0.25.
Color Over(Color top, Color below) {
    const Color mixed = below * (1 - top.a) + top * top.a;
    return mixed.WithAlpha(1);
}

// Takes a frame's own space, pixels or the world, to pixels.
struct Projection {
    // Null when frames are in pixels already. It is not owned, and Walk keeps a copy of the
    // Projection, so the matrix must outlive the walk.
    const Mat4* viewProjection = nullptr;
    Vec2 screen{};

    std::optional<Vec2> operator()(const Mat4& matrix, Vec2 local) const {
        const Vec4 point = matrix * Vec4(local, 0, 1);
        if (!viewProjection) return Vec2(point);
        const Vec4 clip = *viewProjection * point;
        // Such a point lies level with the camera or behind it, and the division would fail or
        // throw it to the opposite side.
        if (clip.w <= 0) return std::nullopt;
        // Takes -1..1 to 0..screen: 0 on a screen 1080 wide lands on 540.
        return (Vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
    }

    // The result is an upright box round all four corners, larger than the shape itself when that
    // is turned or slanted. One corner without a pixel leaves the whole without bounds.
    std::optional<Rect> Bounds(const Mat4& matrix, const Rect& rect) const {
        Rect bounds = Rect::Empty();
        for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
            const std::optional<Vec2> pixel = (*this)(matrix, corner);
            if (!pixel) return std::nullopt;
            bounds = bounds.With(*pixel);
        }
        return bounds;
    }
};

// A panel that has been drawn, and what it shows at a point: its paint runs from its bottom to its top.
struct Ground {
    Rect area;
    SpriteData::Paint paint;

    Color At(Vec2 pixel) const {
        // A panel without height would divide by zero, so it shows its bottom colour.
        const float up = area.Size().y > 0 ? Clamp01((pixel.y - area.min.y) / area.Size().y) : 0;
        return Lerp(paint.bottom, paint.top, up);
    }
};

bool Overlaps(const Rect& a, const Rect& b) {
    // Strict comparisons, so rectangles that only share an edge do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class Walk {
public:
    explicit Walk(const Projection& project) : project(project) {}

    void Tree(const Object& top, const WidgetFrame& frame) { Visit(top, frame, WidgetState::Of(top)); }

    void Forget() { grounds.clear(); }

    Canvas::Space space = Canvas::Space::Screen;
    std::vector<ShownText> texts;

private:
    // A widget is handled before its children, so its panel is already a ground when their texts
    // are judged. One that is not shown, or has lost an axis, takes its whole subtree with it.
    void Visit(const Object& widget, const WidgetFrame& frame, const WidgetState& state) {
        // A floor canvas lies flat, so its frame may be collapsed on screen while it stands out in the world.
        if (!state.IsShown() || Vec3(frame.matrix[0]) == Vec3(0) || Vec3(frame.matrix[1]) == Vec3(0)) return;
        // An enabled image comes first: a text on the same object is then not looked at.
        if (const Image* image = widget.Find<Image>(); image && image->IsEnabled()) {
            AddGround(*image, frame);
        } else if (const Text* text = widget.Find<Text>(); text && text->IsEnabled()) {
            AddText(*text, frame);
        }
        for (const Object* child : widget.Children()) {
            if (WidgetState::IsInParentsLayer(*child)) Visit(*child, frame.OfChild(*child), state.OfChild(*child));
        }
    }

    // Only panels hide what lies behind them: icons and rings leave most of their square open.
    void AddGround(const Image& image, const WidgetFrame& frame) {
        const SpriteData* sprite = image.sprite ? Sprites::Find(image.sprite) : nullptr;
        // Written as a negated comparison, so that a fill that is not a number is turned away too.
        if (!sprite || !(image.fillAmount > 0) || image.color.a <= 0) return;
        // The floor of 0.01 keeps the division finite. A multiplier of 2 turns an inset of 10 into
        // 5.
        const float unit = 1 / std::max(image.pixelsPerUnitMultiplier, 0.01f);
        for (const SpriteData::Panel& panel : sprite->panels) {
            if (panel.border > 0) continue;
            Rect area{frame.rect.min + Vec2(panel.inset.x, panel.inset.y) * unit,
                      frame.rect.max - Vec2(panel.inset.z, panel.inset.w) * unit};
            const float fill = std::min(image.fillAmount, 1.0f);
            // A partly filled circle sweep covers no rectangle that could stand for it, so it is
            // no ground.
            if (image.fillMethod == Image::Fill::Radial && fill < 1) continue;
            // Filling keeps the bottom edge and lowers the top one: a fill of 0.5 leaves the lower
            // half.
            if (image.fillMethod == Image::Fill::Vertical) area.max.y = area.min.y + area.Size().y * fill;
            if (image.fillMethod == Image::Fill::Horizontal) area.max.x = area.min.x + area.Size().x * fill;
            const std::optional<Rect> pixels = project.Bounds(frame.matrix, area);
            if (pixels) grounds.push_back({*pixels, {panel.paint.bottom * image.color, panel.paint.top * image.color}});
        }
    }

    void AddText(const Text& text, const WidgetFrame& frame) {
        if (text.color.a <= 0 || text.fontSize <= 0 || (text.GetText().empty() && !text.icon)) return;
        const std::optional<Rect> area = project.Bounds(frame.matrix, frame.rect);
        if (!area || !Overlaps(*area, {{}, project.screen})) return;

        // Must come before the size is read, since `layout.fontSize` is the result of this
        // arrangement and may differ from the size the text asks for.
        layout.Arrange(text, frame.rect.Size());
        const Vec2 centre = frame.rect.Centre();
        const std::optional<Vec2> middle = project(frame.matrix, centre);
        // A second point one em above the centre goes through the same projection, so their
        // distance is the em in pixels. At a scale of 0.5 a size of 40 measures 20.
        const std::optional<Vec2> above = project(frame.matrix, centre + Vec2(0, layout.fontSize));
        if (!middle || !above) return;

        // What lies behind the letters, over a world that might be of any colour: of the ground's two extremes, the
        // letters are judged against the one nearer their own lightness.
        Color darkest = kBlack;
        Color lightest = kWhite;
        // Lays the grounds over black and over white in the order drawn. An opaque panel makes
        // both alike, while white at an alpha of 0.5 leaves a range from mid grey to white. Each
        // ground is sampled only at the middle of the text.
        for (const Ground& ground : grounds) {
            if (!ground.area.Contains(*middle)) continue;
            darkest = Over(ground.At(*middle), darkest);
            lightest = Over(ground.At(*middle), lightest);
        }
        const Color overDark = Over(text.color, darkest);
        const Color overLight = Over(text.color, lightest);

        ShownText shown{&text, space, *area, glm::distance(*middle, *above), overDark, {}, 0};
        // With a clear outline the letters are held against it rather than the ground, and the
        // lower contrast of the two extremes counts.
        if (text.outlineColor.a >= kOutlineShows) {
            shown.edge = Over(text.outlineColor, darkest);
            shown.contrast =
                std::min(Contrast(overDark, shown.edge), Contrast(overLight, Over(text.outlineColor, lightest)));
        } else {
            const float letters = Luminance(overDark);
            // Letters whose luminance lies between the extremes could vanish into some ground in
            // that range, so they get the least contrast, 1. Without any ground the range is black
            // to white, and every text without a clear outline ends there.
            const bool groundMayMatch = Luminance(darkest) <= letters && letters <= Luminance(lightest);
            const bool nearerDark = Contrast(overDark, darkest) <= Contrast(overLight, lightest);
            shown.color = nearerDark ? overDark : overLight;
            shown.edge = nearerDark ? darkest : lightest;
            shown.contrast = groundMayMatch ? 1 : Contrast(shown.color, shown.edge);
        }
        texts.push_back(shown);
    }

    Projection project;
    std::vector<Ground> grounds;  // in the order they were drawn
    TextLayout layout;
};

}  // namespace

std::string PlaceOf(const Object& widget) {
    std::vector<const Object*> line{&widget};
    for (const Object* up = widget.Parent(); up && line.size() < 5; up = up->Parent()) line.push_back(up);
    std::string place;
    // The names were gathered from the widget upwards and are written backwards, so the outermost
    // comes first. The widget itself, at index 0, gets no slash after it.
    for (size_t i = line.size(); i-- > 0;) {
        place += line[i]->name.Text();
        if (i > 0) place += '/';
    }
    return place;
}

float PixelsPerDp() {
    // A screen size of zero is raised to 1, so that the result stays above zero for those who
    // divide by it. The smaller ratio decides: 0.5 and 0.6 give 0.5 * 8 / 3, about 1.33.
    const Vec2 ratio = glm::max(App::GetDevice().screenSize, Vec2(1)) / CanvasScaler::kReferenceSize;
    return std::min(ratio.x, ratio.y) * kUnitsPerDp;
}

bool IsWhereThePlayerLooks(const Rect& pixels) {
    constexpr float kLowest = 0.1f;
    constexpr float kHighest = 2.0f / 3;
    const Vec2 screen = App::GetDevice().screenSize;
    // The whole rectangle must fit: on a screen 1920 high it has to lie between 192 and 1280.
    return pixels.min.x >= 0 && pixels.max.x <= screen.x && pixels.min.y >= kLowest * screen.y &&
           pixels.max.y <= kHighest * screen.y;
}

float Contrast(Color a, Color b) {
    const auto [darker, lighter] = std::minmax(Luminance(a), Luminance(b));
    return (lighter + 0.05f) / (darker + 0.05f);
}

std::vector<ShownText> Texts(const Camera* camera) {
    const Vec2 screen = App::GetDevice().screenSize;
    std::vector<ShownText> texts;
    if (camera) {
        const Mat4 viewProjection = camera->ViewProjection();
        // Only the camera's rotation is taken, to turn the billboards by.
        const Mat4 facing = Placement({}, camera->GetObject().Rotation());
        Walk walk({&viewProjection, screen});
        for (const Canvas::Space space : {Canvas::Space::World, Canvas::Space::Billboard}) {
            walk.space = space;
            for (const Canvas* canvas : Canvas::AllLive()) {
                if (canvas->space != space) continue;
                WidgetFrame frame = WidgetFrame::Of(canvas->GetObject());
                // The loop runs for billboards alone. Each axis takes the camera's direction and
                // keeps its own length, so the canvas faces the viewer at its old scale.
                for (int axis = 0; axis < 3 && space == Canvas::Space::Billboard; axis++) {
                    frame.matrix[axis] = facing[axis] * glm::length(frame.matrix[axis]);
                }
                // Each world canvas is judged by itself: a panel on one is no ground for a text on
                // another.
                walk.Forget();
                walk.Tree(canvas->GetObject(), frame);
            }
        }
        texts = std::move(walk.texts);
    }

    // The screen layers share one walk and nothing is forgotten between them, so a panel in a
    // lower layer still counts behind the texts of a higher one.
    Walk walk({nullptr, screen});
    for (const Canvas* canvas : Canvas::Layers(Canvas::Space::Screen)) {
        walk.Tree(canvas->GetObject(), WidgetFrame::Of(canvas->GetObject()));
    }
    texts.insert(texts.end(), walk.texts.begin(), walk.texts.end());
    return texts;
}

std::vector<TouchTarget> Targets() {
    const Rect screen{{}, App::GetDevice().screenSize};
    std::vector<TouchTarget> targets;
    // A lambda cannot call itself by name, so it is handed itself as `self`.
    const auto visit = [&](const auto& self, const Object& widget, const WidgetFrame& frame,
                           const WidgetState& state) -> void {
        if (!state.IsShown()) return;
        if (const Button* button = widget.Find<Button>();
            button && button->IsEnabled() && button->interactable && state.TakesTouches() && state.interactable) {
            const Vec2 margin(button->touchMargin);
            // Screen frames are in pixels already, hence no matrix. The margin widens the reach,
            // while the centre below is that of the bare rectangle.
            const std::optional<Rect> area = Projection{nullptr, screen.max}.Bounds(
                frame.matrix, {frame.rect.min - margin, frame.rect.max + margin});
            const Vec2 centre = frame.ToScreen(frame.rect.Centre());
            // Asking the router leaves out a button whose centre is covered by something else that
            // stops touches.
            if (area && screen.Contains(centre) && PointerRouter::HandlerAt(centre) == button) {
                // Clipped to the screen, since a finger cannot use what lies beyond its edge.
                targets.push_back({button, {glm::max(area->min, screen.min), glm::min(area->max, screen.max)}});
            }
        }
        for (const Object* child : widget.Children()) {
            if (WidgetState::IsInParentsLayer(*child)) self(self, *child, frame.OfChild(*child), state.OfChild(*child));
        }
    };
    // Finding the button under a touch walks the layers again.
    const auto layers = Canvas::Layers(Canvas::Space::Screen);
    for (const Canvas* canvas : std::vector(layers.begin(), layers.end())) {
        const Object& top = canvas->GetObject();
        visit(visit, top, WidgetFrame::Of(top), WidgetState::Of(top));
    }
    return targets;
}

}  // namespace wardsim::Legibility
