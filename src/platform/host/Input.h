// Touches and the back key. Positions are pixels from the bottom left of the screen.
#pragma once

#include <span>

#include "platform/base/Math.h"

namespace wardsim {

struct PointerEvent {
    enum class Phase { Down, Move, Up };
    Phase phase;
    Vec2 position;
    int finger = 0;
};

namespace Input {

// For hosts, tests and the autoplayer: delivered at the start of the next frame.
void Send(const PointerEvent& event);
void SendBackKey();

std::span<const PointerEvent> Events();  // this frame's
const PointerEvent* FindEvent(PointerEvent::Phase phase);
bool WasBackPressed();

void BeginFrame();      // the App's
void Swallow();         // hides this frame's input from everything that has not read it yet
void SwallowBackKey();  // and this only its back key

}  // namespace Input
}  // namespace wardsim
