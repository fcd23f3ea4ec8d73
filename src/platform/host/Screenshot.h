// Drawing with no window, for tools and tests. One of these serves any number of frames and runs:
//
//     Screenshot screenshot;
//     app.Frame(dt);
//     screenshot.Save("lobby.png");
//
// Particles exist only while frames are drawn; a single shot shows bursts and streams as if they had been.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Math.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"

namespace wardsim {

class Screenshot {
public:
    Screenshot();  // throws FatalError when there is no GL
    ~Screenshot();

    // All draw the current App at its device's screen size.
    DrawStats Draw();  // returns when the frame is finished
    Picture Take();
    void Save(const std::string& pngPath) { Take().WritePng(pngPath); }

private:
    struct Surface;
    std::unique_ptr<Surface> surface;
};

// What the bound framebuffer holds, `size` from its corner, with the top row first as a picture has it.
Picture ReadDrawnPicture(glm::ivec2 size);

}  // namespace wardsim
