#include "autoplay/ScreenWidgets.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "interface/LevelUpMoneyAnimation.h"
#include "interface/MoveAndResetStar.h"
#include "interface/effects/UIParticleSystem.h"
#include "platform/host/App.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/JoystickBase.h"
#include "platform/ui/Legibility.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/VerticalLayout.h"
#include "platform/ui/WidgetPainter.h"
#include "player/RewardData.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/PurchaseAreaBehaviour.h"

namespace wardsim::autoplay {
namespace {

// Canvas units by which two boxes must overlap, or a box overhang, to count: a drawn edge is smoothed a little
// beyond its box, and a letter's field beyond its ink.
constexpr float kSlack = 4;
// The bar across the top, which stands over the world as a window's frame does: what scrolls under it is not covered.
const std::set<std::string, std::less<>> kViewFrame{"Settings", "Settings Column", "Level Bar", "Currency Panel"};

bool Overlap(const Rect& a, const Rect& b, float slack) {
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > slack &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > slack;
}

bool Holds(const Rect& outer, const Rect& inner, float slack) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

bool IsEmpty(const Rect& rect) { return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y); }

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// Lays out nothing of its own: the page, the safe area, a column. What is below it is made of separate widgets.
bool IsHolder(const Object& object) {
    if (object.Find<Graphic>()) return false;
    if (object.Find<Canvas>() || object.Find<VerticalLayout>()) return true;
    const RectTransform* rect = object.Find<RectTransform>();
    return !rect || (rect->anchorMin == Vec2(0) && rect->anchorMax == Vec2(1) && rect->sizeDelta == Vec2(0) &&
                     object.LocalPosition() == Vec3(0));
}

// What flies across the screen into a counter, over whatever is on its way.
bool IsPassing(const Object& object) {
    return object.FindInChildren<LevelUpMoneyAnimation>() || object.FindInChildren<MoveAndResetStar>() ||
           object.FindInChildren<UIParticleSystem>();
}

std::string NameOf(const Object& object) {
    std::string own(object.name.Text());
    const Object* parent = object.Parent();
    if (parent && (own == "Box" || own == "Text" || own == "Group")) return NameOf(*parent) + "/" + own;
    return own;
}

}  // namespace

class ScreenWidgets::Painting {
public:
    // Every quad of the widget and of what is below it in its layer, in pixels from the bottom left.
    Rect Box(const Object& widget, const Mat4& toClip) { return Box(widget, WidgetFrame::Of(widget), toClip); }

    // A billboard, as it is drawn: facing the camera.
    Rect BillboardBox(const Object& canvas, const Camera& camera) {
        WidgetFrame frame = WidgetFrame::Of(canvas);
        const Mat4 facing = Placement({}, camera.GetObject().Rotation());
        for (int axis = 0; axis < 3; axis++) frame.matrix[axis] = facing[axis] * glm::length(frame.matrix[axis]);
        return Box(canvas, frame, camera.ViewProjection());
    }

    Rect Box(const Object& widget, const WidgetFrame& frame, const Mat4& toClip) {
        painter.mesh.Clear();
        painter.Paint(widget, frame, WidgetState::Of(widget), toClip);
        Rect box = Rect::Empty();
        for (const UiMesh::Vertex& vertex : painter.mesh.vertices) {
            if (vertex.position.w <= 0) continue;
            box = box.With((Vec2(vertex.position) / vertex.position.w + 1.0f) * 0.5f * screen);
        }
        return box;
    }

    // A text's letters, as high as they are drawn once it has shrunk to fit, in units of the screen's canvas.
    // `toScreen` takes a point of the text's canvas, the screen's pixels or the world, to pixels.
    float TextSize(const Text& text, const Function<Vec2(Vec3)>& toScreen) {
        const WidgetFrame frame = WidgetFrame::Of(text.GetObject());
        layout.Arrange(text, frame.rect.Size());
        const Vec2 centre = frame.rect.Centre();
        const auto at = [&](Vec2 local) { return toScreen(Vec3(frame.matrix * Vec4(local, 0, 1))); };
        return glm::length(at(centre + Vec2(0, layout.fontSize)) - at(centre)) / unit;
    }

    Vec2 screen{1};
    float unit = 1;  // pixels to a unit of the screen's canvas

private:
    WidgetPainter painter;
    TextLayout layout;
};

ScreenWidgets::ScreenWidgets(Options options) : options(options), painting(std::make_unique<Painting>()) {}
ScreenWidgets::~ScreenWidgets() = default;

void ScreenWidgets::Gather() {
    widgets.clear();
    prices.clear();
    smallTexts.clear();
    Painting& paint = *painting;
    paint.screen = App::GetDevice().screenSize;
    const Rect wholeScreen{Vec2(0), paint.screen};
    const Mat4 pixelsToClip({2 / paint.screen.x, 0, 0, 0}, {0, 2 / paint.screen.y, 0, 0}, Vec4(0), {-1, -1, 0, 1});

    std::vector<const Text*> texts;
    bool isWorldHidden = false;
    const auto gatherTexts = [&](const Object& widget) {
        std::vector<const Text*> found;
        widget.CollectInChildren(found);
        for (const Text* text : found) {
            if (text->IsLive() && WidgetState::Of(text->GetObject()).IsShown() && !text->GetText().empty())
                texts.push_back(text);
        }
    };

    const auto gather = [&](const auto& self, const Object& object) -> void {
        for (const Object* child : object.Children()) {
            // The stick is wherever the thumb is.
            if (!WidgetState::IsInParentsLayer(*child) || child->Find<JoystickBase>()) continue;
            if (IsHolder(*child)) {
                self(self, *child);
                continue;
            }
            if (IsPassing(*child)) continue;
            const Rect box = paint.Box(*child, pixelsToClip);
            if (IsEmpty(box) || WidgetState::Of(*child).alpha < 0.5f) continue;
            // A backdrop hides the page below it.
            if (Holds(box, wholeScreen, 0)) {
                widgets.clear();
                texts.clear();
                isWorldHidden = true;
                continue;
            }
            const std::string name = NameOf(*child);
            widgets.push_back({name, box, kViewFrame.contains(name)});
            gatherTexts(*child);
        }
    };
    for (const Canvas* layer : Canvas::Layers(Canvas::Space::Screen)) {
        paint.unit = layer->ScaleFactor();
        gather(gather, layer->GetObject());
    }

    const Camera* camera = Camera::Main();
    if (!camera || isWorldHidden) return;
    const Mat4 viewProjection = camera->ViewProjection();
    std::vector<const Text*> padTexts;
    const auto priceBox = [&](const Object* part) {
        if (const Text* text = part ? part->Find<Text>() : nullptr; text && !text->GetText().empty())
            padTexts.push_back(text);
        return part && part->IsActive() ? paint.Box(*part, viewProjection) : Rect::Empty();
    };
    const auto addPrice = [&](const std::string& pad, Rect box) {
        if (!IsEmpty(box) && Overlap(box, wholeScreen, 0)) prices.push_back({pad, box});
    };
    for (const PurchaseAreaBehaviour* pad : PurchaseAreaBehaviour::AllLive()) {
        if (!pad->IsPayable()) continue;
        Rect box = Rect::Empty();
        for (const Object* part : {pad->amountText ? &pad->amountText->GetObject() : nullptr,
                                   pad->currencyImage ? &pad->currencyImage->GetObject() : nullptr,
                                   pad->captionText ? &pad->captionText->GetObject() : nullptr}) {
            if (const Rect own = priceBox(part); !IsEmpty(own)) box = Union(box, own);
        }
        addPrice(pad->captionText ? pad->captionText->GetText() : pad->GetObject().name.Text(), box);
    }
    for (const InteractableZoneBehaviour* pad : InteractableZoneBehaviour::AllLive()) {
        if (pad->label) addPrice(pad->label->GetText(), priceBox(&pad->label->GetObject()));
    }
    // A pickup's sign says what it gives, and for what.
    for (const Canvas* canvas : Canvas::AllLive()) {
        if (canvas->space != Canvas::Space::Billboard || !canvas->GetObject().FindInParents<RewardData>()) continue;
        const Text* label = canvas->GetObject().FindInChildren<Text>();
        addPrice(label ? label->GetText() : "pickup", paint.BillboardBox(canvas->GetObject(), *camera));
    }

    if (options.minimumText <= 0) return;
    const auto check = [&](const std::vector<const Text*>& found, const Function<Vec2(Vec3)>& toScreen) {
        for (const Text* text : found) {
            if (const float size = paint.TextSize(*text, toScreen); size < options.minimumText - 0.5f) {
                smallTexts.push_back(fmt::format("the text \"{}\" of {} is {:.0f} units high", text->GetText(),
                                                 NameOf(text->GetObject()), size));
            }
        }
    };
    check(texts, [](Vec3 pixels) { return Vec2(pixels); });
    // A pad's words are drawn smaller the further up the screen it lies, and are read where the player looks.
    std::erase_if(padTexts, [&](const Text* text) {
        const Vec2 at(camera->WorldToScreen(text->GetObject().Position()));
        return !Legibility::IsWhereThePlayerLooks({at, at});
    });
    check(padTexts, [camera](Vec3 point) { return Vec2(camera->WorldToScreen(point)); });
}

std::vector<std::string> ScreenWidgets::Faults() const {
    std::vector<std::string> faults;
    const float slack = kSlack * painting->unit;
    const Rect wholeScreen{Vec2(0), App::GetDevice().screenSize};
    const Rect safe = App::GetDevice().SafeArea();
    for (size_t i = 0; i < widgets.size(); i++) {
        const Widget& widget = widgets[i];
        if (!Holds(wholeScreen, widget.box, slack)) {
            faults.push_back(widget.name + " is cut by the edge of the screen");
        } else if (!Holds(safe, widget.box, slack)) {
            faults.push_back(widget.name + " is cut by the safe area");
        }
        for (size_t j = i + 1; j < widgets.size(); j++) {
            if (Overlap(widget.box, widgets[j].box, slack))
                faults.push_back(widget.name + " overlaps " + widgets[j].name);
        }
        if (widget.framesTheView) continue;
        for (const Price& price : prices) {
            if (Overlap(widget.box, price.box, slack))
                faults.push_back(widget.name + " covers the price of the pad \"" + price.pad + "\"");
        }
    }
    faults.insert(faults.end(), smallTexts.begin(), smallTexts.end());
    return faults;
}

std::vector<std::string> ScreenWidgets::Look(double now) {
    Gather();
    std::vector<std::string> lasting;
    std::map<std::string, double> seen;
    for (std::string& fault : Faults()) {
        const double first = since.contains(fault) ? since.at(fault) : now;
        if (now - first >= options.lasting && !std::exchange(given[fault], true)) lasting.push_back(fault);
        seen.emplace(std::move(fault), first);
    }
    since = std::move(seen);
    return lasting;
}

}  // namespace wardsim::autoplay
