/*
 * Turns input events into calls on the handlers under the fingers. Step first lets go of touches
 * whose handler has stopped listening, and then routes each event by its finger. Press enters a
 * touch in `touches` and Release takes it out, so the list holds exactly the downs that still
 * await their up. HandlerAt decides who gets a press or a click.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/base/Guarded.h"
#include "platform/host/App.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetState.h"

namespace wardsim::PointerRouter {
namespace {

struct Touch {
    Ref<PointerHandler> handler;
    // Release sends this as the up when the touch ends without an event of its own.
    PointerEvent last;
};

PerRun<std::vector<Touch>> touches;

bool StopsTouch(const Object& widget, const WidgetFrame& frame, Vec2 pixels) {
    // An enabled handler decides alone: when its widened rectangle is missed, a graphic on the
    // same widget is not asked.
    if (const PointerHandler* handler = widget.Find<PointerHandler>(); handler && handler->IsEnabled()) {
        const Vec2 margin(handler->touchMargin);
        return WidgetFrame{frame.matrix, {frame.rect.min - margin, frame.rect.max + margin}}.Covers(pixels);
    }
    const Graphic* graphic = widget.Find<Graphic>();
    return graphic && graphic->IsEnabled() && graphic->raycastTarget && frame.Covers(pixels);
}

const Object* Topmost(const Object& widget, const WidgetFrame& frame, const WidgetState& state, Vec2 pixels) {
    if (!state.IsShown()) return nullptr;
    // Later children lie on top, and children lie over their parent, so the search runs backwards
    // and tries the widget itself last. A child is found even outside its parent's rectangle.
    for (size_t i = widget.Children().size(); i-- > 0;) {
        const Object& child = widget.Child(i);
        if (!WidgetState::IsInParentsLayer(child)) continue;
        if (const Object* hit = Topmost(child, frame.OfChild(child), state.OfChild(child), pixels)) return hit;
    }
    return state.TakesTouches() && StopsTouch(widget, frame, pixels) ? &widget : nullptr;
}

// Topmost does not look at `interactable`; it is tested here. A widget that is switched off
// therefore still blocks what lies behind it.
bool IsListening(const PointerHandler* handler) {
    if (!handler || !handler->IsLive()) return false;
    const WidgetState state = WidgetState::Of(handler->GetObject());
    return state.TakesTouches() && state.interactable;
}

// The touch is forgotten first, since a callback may release others.
void Release(size_t index, bool mayClick) {
    Touch touch = (*touches)[index];
    touches->erase(touches->begin() + static_cast<ptrdiff_t>(index));
    if (!touch.handler) return;
    touch.last.phase = PointerEvent::Phase::Up;
    // Settled before the up is delivered, since that callback may move or hide the widget.
    const bool clicks = mayClick && HandlerAt(touch.last.position) == touch.handler;
    Guarded([&] { touch.handler->OnPointerUp(touch.last); });
    if (clicks) Guarded([&] { touch.handler->OnPointerClick(); });
}

void Press(const PointerEvent& event) {
    PointerHandler* handler = HandlerAt(event.position);
    // A second finger on a held widget is ignored and does not pass to what lies behind.
    if (!handler || std::ranges::any_of(*touches, [=](const Touch& t) { return t.handler == handler; })) return;
    // Entered before the call, so that a callback that releases all touches answers this down as
    // well.
    touches->push_back({handler, event});
    Guarded([&] { handler->OnPointerDown(event); });
}

void Route(const PointerEvent& event) {
    const auto held = std::ranges::find(*touches, event.finger, [](const Touch& t) { return t.last.finger; });
    if (held != touches->end()) {
        // Stored first, because Release looks for the click at the last position.
        held->last = event;
        // Anything but a move ends the touch, and only a real up may click. A new down from a
        // finger still held thus releases the old touch before it presses again.
        if (event.phase != PointerEvent::Phase::Move) {
            Release(static_cast<size_t>(held - touches->begin()), event.phase == PointerEvent::Phase::Up);
        } else if (PointerHandler* handler = held->handler; IsListening(handler)) {
            Guarded([&] { handler->OnDrag(event); });
        }
    }
    if (event.phase == PointerEvent::Phase::Down) Press(event);
}

}  // namespace

void Step() {
    // The index stays put after a release, as the next touch has moved into its place.
    for (size_t i = 0; i < touches->size();) {
        if (IsListening((*touches)[i].handler)) {
            i++;
        } else {
            Release(i, /*mayClick=*/false);
        }
    }
    // By index and by value: a callback may swallow the rest of the input.
    for (size_t i = 0; i < Input::Events().size(); i++) Route(PointerEvent(Input::Events()[i]));
}

// Takes the first touch until none is left, so it does not matter if a callback releases others
// meanwhile.
void ReleaseAll() {
    while (!touches->empty()) Release(0, /*mayClick=*/false);
}

PointerHandler* HandlerAt(Vec2 pixels) {
    const auto layers = Canvas::Layers(Canvas::Space::Screen);
    for (size_t i = layers.size(); i-- > 0;) {
        const Object& top = layers[i]->GetObject();
        if (const Object* hit = Topmost(top, WidgetFrame::Of(top), WidgetState::Of(top), pixels)) {
            PointerHandler* handler = hit->Find<PointerHandler>();
            // The first hit settles it, even without a listening handler: lower layers are not
            // tried.
            return IsListening(handler) ? handler : nullptr;
        }
    }
    return nullptr;
}

bool IsShown(const Object& widget) {
    const Canvas* canvas = widget.FindInParents<Canvas>();
    if (!widget.IsActive() || !canvas || !WidgetState::Of(widget).IsShown()) return false;
    const Mat4 matrix = WidgetFrame::Of(widget).matrix;
    // The cross product is the area spanned by the two axes, which vanishes when either is zero or
    // both lie in one line.
    return glm::length(glm::cross(Vec3(matrix[0]), Vec3(matrix[1]))) > 1e-8f;
}

std::optional<Vec2> TapPoint(const Button& button) {
    if (!button.interactable || !button.IsLive()) return std::nullopt;
    const WidgetFrame frame = WidgetFrame::Of(button.GetObject());
    const Vec2 centre = frame.ToScreen(frame.rect.Centre());
    const Rect screen{{0, 0}, App::GetDevice().screenSize};
    // A button covered at its centre has no tap point, even if its edges are free.
    if (!screen.Contains(centre) || HandlerAt(centre) != &button) return std::nullopt;
    return centre;
}

}  // namespace wardsim::PointerRouter
