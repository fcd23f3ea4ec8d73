/*
 * Draws the current App into a texture and reads the pixels back. Take calls Draw first, since
 * ReadDrawnPicture reads whichever framebuffer is bound.
 */
#include "platform/host/Screenshot.h"

#include <algorithm>

#include "platform/host/App.h"
#include "platform/host/GlWindow.h"
#include "platform/render/Gl.h"

namespace wardsim {

// The context comes first, so that it exists before the GL objects below it and outlives them.
struct Screenshot::Surface {
    GlWindow context;
    Renderer renderer;
    Gl::Target target{Gl::Target::Kind::Texture};
};

Screenshot::Screenshot() : surface(std::make_unique<Surface>()) {}
Screenshot::~Screenshot() = default;

DrawStats Screenshot::Draw() {
    surface->target.Bind(App::GetDevice().screenSize);
    surface->renderer.Draw(surface->target.Framebuffer());
    glFinish();
    return surface->renderer.Stats();
}

Picture Screenshot::Take() {
    Draw();
    return ReadDrawnPicture(App::GetDevice().screenSize);
}

Picture ReadDrawnPicture(glm::ivec2 size) {
    Picture picture{size.x, size.y, std::vector<uint32_t>(static_cast<size_t>(size.x) * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

    const auto row = [&](int y) { return picture.pixels.begin() + static_cast<ptrdiff_t>(y) * size.x; };
    // GL gives the bottom row first. Of five rows, 0 and 4 change places, then 1 and 3, and row 2
    // stays.
    for (int y = 0; y < size.y / 2; y++) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return picture;
}

}  // namespace wardsim
