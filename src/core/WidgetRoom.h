// The room on the screen that the main page's widgets share.
//
// Some widgets stay where they were built: the bar across the top, the drop button. Each of the others, in its turn
// of the frame, takes the first of its places where it is whole inside the safe area and covers neither those that
// stay, nor those that have settled before it in this frame, nor the price or the name of a pad, nor a pickup's sign.
// It keeps a place that it has while that stays free, and goes home as soon as home is free again.
#pragma once

#include <span>
#include <vector>

#include "platform/scene/Component.h"

namespace wardsim {

class RectTransform;

namespace WidgetRoom {

// Those that stay where they are, while they are shown.
void Keep(Object& widget);

// What flies across the others for a moment, such as stars and money on their way to a counter: it counts in nobody's
// box, so that no widget makes room for it.
void Pass(Object& effect);

// Puts the widget at `home` (its anchored position) moved by one of `moves` (canvas units; the first is usually
// zero), shifted inside the safe area if it reaches out of it. `current` is the index of the move it has now.
void Settle(const RectTransform& widget, Vec2 home, std::span<const Vec2> moves, size_t& current);

// The box of what the widget draws, in pixels from the bottom left; empty when it draws nothing.
Rect DrawnBox(const Object& widget);

// What a widget must not cover in this frame: the prices and names of pads, and the pickups' signs.
const std::vector<Rect>& Prices();

}  // namespace WidgetRoom

// Gives a widget that is built in place the room of WidgetRoom::Settle, late in each frame.
class MakesRoom final : public Component {
public:
    std::vector<Vec2> moves;  // from where it was built, in canvas units: the first is usually zero

private:
    void OnLateUpdate() override;

    Vec2 home{0};
    bool isHomeKnown = false;
    size_t current = 0;
};

}  // namespace wardsim
