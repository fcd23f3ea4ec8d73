/*
 * Draws the game's frames in a window for a benchmark and returns each frame's statistics,
 * building the renderer at the first draw.
 */
#include "bench/Display.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace wardsim::bench {

Display::Display(glm::ivec2 size) : window("Wardsim", size, /*shrinkToFit=*/false) {
    glClear(GL_COLOR_BUFFER_BIT);
    Present();
}

DrawStats Display::Draw() {
    if (!renderer) renderer.emplace();
    renderer->Draw();
    Present();
    return renderer->Stats();
}

DrawStats Display::Rehearse() {
    glEnable(GL_RASTERIZER_DISCARD);
    // Discarding stops primitives but not framebuffer blits; an empty scissor box does.
    glEnable(GL_SCISSOR_TEST);  // for the copies
    glScissor(0, 0, 0, 0);
    const DrawStats stats = Draw();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_RASTERIZER_DISCARD);
    return stats;
}

void Display::Present() const {
    SDL_GL_SwapWindow(window.Handle());
    // Waits for the GPU, so a caller's timing includes its work.
    glFinish();
}

}  // namespace wardsim::bench
