// Turns SDL's mouse and touch events into Input's. The left mouse button is a finger like any other.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/host/Input.h"

union SDL_Event;

namespace wardsim {

class Fingers {
public:
    void Handle(const SDL_Event& event);
    void LiftAll();  // when the window can no longer hear of it

private:
    struct Touch {
        int64_t id = 0;
        Vec2 position;
    };

    void Send(PointerEvent::Phase phase, int64_t id, Vec2 fromTopLeft);

    std::array<std::optional<Touch>, 10> touches;  // by Input's finger number
};

}  // namespace wardsim
