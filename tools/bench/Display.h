// The game's own window, on no screen.
#pragma once

#include <optional>

#include "platform/host/GlWindow.h"
#include "platform/render/Renderer.h"

namespace wardsim::bench {

class Display {
public:
    explicit Display(glm::ivec2 size);  // shows one empty frame

    DrawStats Draw();      // returns when the frame is finished
    DrawStats Rehearse();  // all of the game's share of drawing, but no pixel is filled

private:
    void Present() const;

    GlWindow window;
    std::optional<Renderer> renderer;  // made at the first use, so that until then the window is an empty one
};

}  // namespace wardsim::bench
