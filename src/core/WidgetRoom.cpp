/*
 * Places widgets so that they cover as little as possible of each other and of the signs in the
 * world. The first call of ThisFrame in a frame measures the kept widgets, the pads' texts and the
 * pickups' signs. Settle then tries a widget's moves against those boxes, takes the one that
 * covers least, and adds the result, so a widget that settles earlier has priority over later
 * ones. Boxes are in screen pixels but positions and moves in canvas units, and Settle converts
 * between them with the canvas's scale.
 */
#include "core/WidgetRoom.h"

#include <algorithm>
#include <typeinfo>

#include "core/UIController.h"
#include "platform/base/PerRun.h"
#include "platform/host/App.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetState.h"
#include "player/RewardData.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/PurchaseAreaBehaviour.h"

namespace wardsim::WidgetRoom {
namespace {

constexpr float kGap = 8;  // canvas units between two widgets, and between a widget and a price

struct Frame {
    // A number that no real frame has, so that frame 0 is measured too.
    uint64_t number = UINT64_MAX;
    std::vector<Rect> prices;
    std::vector<Rect> taken;  // by those that stay, and by those that have settled
};

// Nothing here takes an entry out again; kept widgets that are gone or inactive are passed over
// when a frame is measured.
struct Room {
    std::vector<Ref<Object>> kept;
    std::vector<Ref<Object>> passing;
    Frame frame;
};

PerRun<Room> room;

// Negating the "less than" makes a box with a NaN edge count as empty, along with one of no width
// or height.
bool IsEmpty(const Rect& rect) { return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y); }

// A negative amount shrinks the box, as Settle does with the safe area.
Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

// The shared area: boxes from (0, 0) to (10, 5) and from (6, 0) to (16, 5) share 4 by 5, which is
// 20. Boxes that merely touch share 0.
float Overlap(const Rect& a, const Rect& b) {
    const Vec2 size = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

// All four corners are taken, because after a turn or in perspective any of them can be the
// outermost.
Rect Corners(const WidgetFrame& frame, const Function<Vec2(Vec3)>& toScreen) {
    Rect box = Rect::Empty();
    for (const Vec2& corner : {frame.rect.min, frame.rect.max, Vec2(frame.rect.min.x, frame.rect.max.y),
                               Vec2(frame.rect.max.x, frame.rect.min.y)}) {
        box = box.With(toScreen(Vec3(frame.matrix * Vec4(corner, 0, 1))));
    }
    return box;
}

bool Draws(const Object& object) {
    // An enabled image decides alone; the text is looked at only when there is none.
    if (const Image* image = object.Find<Image>(); image && image->IsEnabled())
        return image->sprite && image->color.a > 0 && image->fillAmount > 0;
    const Text* text = object.Find<Text>();
    return text && text->IsEnabled() && (!text->GetText().empty() || text->icon);
}

// A panel's shadow and rim may reach out of its rectangle.
WidgetFrame PanelsFrame(const Object& object, WidgetFrame frame) {
    const Image* image = object.Find<Image>();
    const SpriteData* sprite = image && image->IsEnabled() ? Sprites::Find(image->sprite) : nullptr;
    if (!sprite) return frame;
    const float unit = 1 / std::max(image->pixelsPerUnitMultiplier, 0.01f);
    Vec4 reach{0};
    // A negative inset reaches outwards: -6 with a multiplier of 2 gives a reach of 3. Starting
    // from 0 keeps positive inset from shrinking the frame.
    for (const SpriteData::Panel& panel : sprite->panels) reach = glm::max(reach, -panel.inset * unit);
    frame.rect = {frame.rect.min - Vec2(reach.x, reach.y), frame.rect.max + Vec2(reach.z, reach.w)};
    return frame;
}

bool IsPassing(const Object& object) {
    return std::ranges::any_of(room->passing, [&](const Ref<Object>& effect) { return effect.Get() == &object; });
}

// Of a widget on any canvas, `toScreen` taking its canvas's points to pixels.
Rect BoxOf(const Object& widget, const WidgetFrame& frame, const Function<Vec2(Vec3)>& toScreen) {
    Rect box = Rect::Empty();
    const auto add = [&](const auto& self, const Object& object, const WidgetFrame& own, WidgetState state) -> void {
        // Scaled to nothing. A floor's canvas is flat on the screen's plane, but not collapsed.
        if (!state.IsShown() || Vec3(own.matrix[0]) == Vec3(0) || Vec3(own.matrix[1]) == Vec3(0)) return;
        // An object that draws nothing adds no box, but its children are still visited, so a plain
        // container is measured by its contents.
        if (Draws(object)) {
            const Rect corners = Corners(PanelsFrame(object, own), toScreen);
            box = box.With(corners.min).With(corners.max);
        }
        for (const Object* child : object.Children()) {
            if (!WidgetState::IsInParentsLayer(*child) || IsPassing(*child)) continue;
            self(self, *child, own.OfChild(*child), state.OfChild(*child));
        }
    };
    add(add, widget, frame, WidgetState::Of(widget));
    return box;
}

// Whether the object or one of its parents is a reward pickup. Asked of every billboard in every frame, so it compares
// each component's exact class (RewardData is final): casting each component of each parent was most of its cost.
bool IsInPickup(const Object& object) {
    for (const Object* holder = &object; holder; holder = holder->Parent()) {
        for (const auto& owned : holder->Components()) {
            const Component& component = *owned;
            if (typeid(component) == typeid(RewardData)) return true;
        }
    }
    return false;
}

Frame& ThisFrame() {
    Frame& frame = room->frame;
    // Stores the current number and compares the one it replaces. Later calls in the same frame
    // return the same lists, including what has settled since; clearing them again would lose
    // those boxes.
    if (std::exchange(frame.number, Time::Frame()) == Time::Frame()) return frame;
    frame.prices.clear();
    frame.taken.clear();
    for (const Ref<Object>& widget : room->kept) {
        if (!widget || !widget->IsActive()) continue;
        if (const Rect box = DrawnBox(*widget); !IsEmpty(box)) frame.taken.push_back(box);
    }

    const Camera* camera = Camera::Main();
    if (!camera) return frame;
    // As the world is drawn, which may be framed off the camera's axis.
    const Mat4 viewProjection = camera->ViewProjection();
    const Vec2 screen = App::GetDevice().screenSize;
    const auto inWorld = [&](Vec3 point) {
        const Vec4 clip = viewProjection * Vec4(point, 1);
        // Maps -1 to 1 onto the screen: 0.5 across a width of 1000 becomes 750. The lower limit on
        // w keeps points level with the camera or behind it from dividing by zero or flipping
        // sides.
        return (Vec2(clip) / std::max(clip.w, 1e-5f) + 1.0f) * 0.5f * screen;
    };
    const auto addPart = [&](const Object* part, Rect& box) {
        if (!part || !part->IsActive()) return;
        const Rect own = BoxOf(*part, WidgetFrame::Of(*part), inWorld);
        if (!IsEmpty(own)) box = box.With(own.min).With(own.max);
    };
    for (const PurchaseAreaBehaviour* pad : PurchaseAreaBehaviour::AllLive()) {
        if (!pad->IsPayable()) continue;
        // One box encloses all the parts of a pad, so the space between its price and its caption
        // counts as covered too.
        Rect box = Rect::Empty();
        if (pad->amountText) addPart(&pad->amountText->GetObject(), box);
        if (pad->currencyImage) addPart(&pad->currencyImage->GetObject(), box);
        if (pad->captionText) addPart(&pad->captionText->GetObject(), box);
        if (!IsEmpty(box)) frame.prices.push_back(box);
    }
    for (const InteractableZoneBehaviour* pad : InteractableZoneBehaviour::AllLive()) {
        Rect box = Rect::Empty();
        if (pad->label) addPart(&pad->label->GetObject(), box);
        if (!IsEmpty(box)) frame.prices.push_back(box);
    }
    // A billboard faces the camera, whatever its object's turn.
    const Mat4 facing = Placement({}, camera->GetObject().Rotation());
    for (const Canvas* canvas : Canvas::AllLive()) {
        if (canvas->space != Canvas::Space::Billboard || !IsInPickup(canvas->GetObject())) continue;
        WidgetFrame sign = WidgetFrame::Of(canvas->GetObject());
        // Takes the directions from the camera but the lengths from the sign's own axes, which
        // keeps its scale. The fourth column, its position, is untouched.
        for (int axis = 0; axis < 3; axis++) sign.matrix[axis] = facing[axis] * glm::length(sign.matrix[axis]);
        if (const Rect box = BoxOf(canvas->GetObject(), sign, inWorld); !IsEmpty(box)) frame.prices.push_back(box);
    }
    return frame;
}

}  // namespace

void Keep(Object& widget) { room->kept.emplace_back(widget); }

void Pass(Object& effect) { room->passing.emplace_back(effect); }

// The widget's frame is taken to be in pixels already, so only the depth is dropped.
Rect DrawnBox(const Object& widget) {
    return BoxOf(widget, WidgetFrame::Of(widget), [](Vec3 pixels) { return Vec2(pixels); });
}

const std::vector<Rect>& Prices() { return ThisFrame().prices; }

void Settle(const RectTransform& widget, Vec2 home, std::span<const Vec2> moves, size_t& current) {
    // Without moves the widget stays put and its box is not recorded for the others.
    if (moves.empty()) return;
    Frame& frame = ThisFrame();
    const float scale = UIController::MainCanvas().ScaleFactor(), gap = kGap * scale;
    // Shrunk by the gap, so that widgets keep that distance from the edges as well.
    const Rect safe = Grown(App::GetDevice().SafeArea(), -gap);

    // Where the move puts it, shifted inside the safe area, and what it would cover there.
    struct Place {
        Vec2 position;
        Rect box;
        float covered;
    };
    // Measuring really moves the widget, so each try leaves it displaced until the chosen position
    // is set at the end.
    const auto tryMove = [&](Vec2 move) -> Place {
        widget.SetAnchoredPosition(home + move);
        Rect box = DrawnBox(widget.GetObject());
        // A widget that draws nothing covers nothing, so its first move is accepted without trying
        // the rest.
        if (IsEmpty(box)) return {home + move, box, 0};
        // With a safe range of 8 to 992, a box from 1000 to 1100 is shifted by -108 to end at 992.
        // If the box is larger than the range, both terms can apply and partly cancel out.
        const Vec2 shift = glm::max(safe.min - box.min, 0.0f) + glm::min(safe.max - box.max, 0.0f);
        const Vec2 position = home + move + shift / scale;
        box = {box.min + shift, box.max + shift};
        float covered = 0;
        // Areas add up, so a spot under two boxes counts twice. The grown box makes a neighbour
        // closer than the gap count as covered.
        for (const Rect& other : frame.taken) covered += Overlap(Grown(box, gap), other);
        for (const Rect& price : frame.prices) covered += Overlap(Grown(box, gap), price);
        return {position, box, covered};
    };

    // The list of moves may have become shorter than the remembered index.
    current = std::min(current, moves.size() - 1);
    Place best = tryMove(moves[0]);
    size_t chosen = 0;
    // The first move wins whenever it is free, which brings a widget home. Otherwise the current
    // move is tried before the rest, and since only a strictly smaller area replaces the best, a
    // tie does not make the widget jump. With 50 covered at home, 30 at the current place and 10
    // at another, the other is taken.
    if (best.covered > 0 && current != 0) {
        if (const Place kept = tryMove(moves[current]); kept.covered < best.covered) best = kept, chosen = current;
    }
    for (size_t i = 1; i < moves.size() && best.covered > 0; i++) {
        if (i == current) continue;
        if (const Place other = tryMove(moves[i]); other.covered < best.covered) best = other, chosen = i;
    }
    current = chosen;
    widget.SetAnchoredPosition(best.position);
    // Recorded even when something is still covered, so that widgets settling later avoid this
    // one.
    if (!IsEmpty(best.box)) frame.taken.push_back(best.box);
}

}  // namespace wardsim::WidgetRoom

namespace wardsim {

void MakesRoom::OnLateUpdate() {
    const RectTransform& place = GetObject().Get<RectTransform>();
    // Home is read once, before the first Settle moves the widget. Read again later, it would be
    // the moved place, and a move of 40 would grow to 80 in the next frame.
    if (!std::exchange(isHomeKnown, true)) home = place.AnchoredPosition();
    WidgetRoom::Settle(place, home, moves, current);
}

}  // namespace wardsim
