/*
 * Gives each pressed finger or mouse button a slot, whose index is the finger number Input sees
 * from Down to Up. Handle filters and translates SDL's events, and LiftAll makes up the releases
 * that will not come. Both go through Send, the one place where slots change, which also needs a
 * live App for the screen size.
 */
#include "platform/host/Fingers.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

#include "platform/host/App.h"

namespace wardsim {
namespace {

using Phase = PointerEvent::Phase;

// Shares one id space with SDL's finger ids, so it sits at the far end of the range.
constexpr int64_t kMouse = std::numeric_limits<int64_t>::min();

Vec2 ShareOfWindow(Uint32 window, int x, int y) {
    glm::ivec2 size(1);
    SDL_GetWindowSize(SDL_GetWindowFromID(window), &size.x, &size.y);
    // SDL gives mouse positions in window units but touches as shares from 0 to 1, so the mouse is
    // brought to shares too. The floor of 1 avoids dividing by zero.
    return Vec2(x, y) / Vec2(glm::max(size, 1));
}

}  // namespace

// SDL repeats the first touch as a mouse, which is ignored here.
void Fingers::Handle(const SDL_Event& event) {
    const auto sendTouch = [&](Phase phase) {
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a trackpad
        Send(phase, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            return Send(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, kMouse,
                        ShareOfWindow(event.button.windowID, event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            // Sent with or without a button held: Send drops a move whose id has no slot, so
            // hovering is never seen.
            return Send(Phase::Move, kMouse, ShareOfWindow(event.motion.windowID, event.motion.x, event.motion.y));
        case SDL_FINGERDOWN: return sendTouch(Phase::Down);
        case SDL_FINGERMOTION: return sendTouch(Phase::Move);
        case SDL_FINGERUP: return sendTouch(Phase::Up);
        default: return;
    }
}

void Fingers::LiftAll() {
    for (const std::optional<Touch>& touch : touches) {
        // Send takes id and position by value, so it can empty the very slot being visited.
        if (touch) Send(Phase::Up, touch->id, touch->position);
    }
}

void Fingers::Send(Phase phase, int64_t id, Vec2 fromTopLeft) {
    auto* touch = std::ranges::find_if(touches, [&](const auto& held) { return held && held->id == id; });
    // Only a Down may claim a free slot. With all ten taken, a further finger is dropped, and so
    // are its moves and its Up.
    if (touch == touches.end() && phase == Phase::Down) {
        touch = std::ranges::find_if(touches, [](const auto& held) { return !held; });
    }
    if (touch == touches.end()) return;

    *touch = Touch{id, fromTopLeft};
    // This empties the slot but leaves the pointer valid, so the index below is still the finger's
    // own.
    if (phase == Phase::Up) touch->reset();
    // Input counts y from the bottom: a share of (0.25, 0.25) on a 540 by 960 screen becomes pixel
    // (135, 720).
    const Vec2 pixel = Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * App::GetDevice().screenSize;
    Input::Send({phase, pixel, static_cast<int>(touch - touches.begin())});
}

}  // namespace wardsim
