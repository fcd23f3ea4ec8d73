// An SDL window with a current OpenGL ES 3.0 context.
#pragma once

#include "platform/base/Math.h"

struct SDL_Window;

namespace wardsim {

class GlWindow {
public:
    // Both throw FatalError, saying whether it is the display or GL that is missing.
    GlWindow();  // offscreen: it needs no display, and is only there for its context
    GlWindow(const char* title, glm::ivec2 size, bool shrinkToFit);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Handle() const { return window; }

private:
    void Open(const char* title, glm::ivec2 size, unsigned flags);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace wardsim
