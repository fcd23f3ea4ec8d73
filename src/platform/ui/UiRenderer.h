// Draws the canvases. Every shape and letter is a distance field in one texture, so a pass is a single draw call
// unless it shows model pictures. Needs a current GL context from construction to destruction.
#pragma once

#include <memory>

#include "platform/base/Math.h"

namespace wardsim {

class UiRenderer {
public:
    struct View {
        Mat4 viewProjection{1};
        Quat rotation = kNoRotation;  // the camera's
    };

    struct Counts {
        int drawCalls = 0;
        int triangles = 0;
    };

    UiRenderer();
    ~UiRenderer();

    // Builds and uploads the frame's geometry. The view is null when there is no camera.
    void Prepare(const View* view);

    // Each draws into the bound framebuffer and viewport. They leave blending and face culling off, and depth testing
    // and writing on.
    Counts DrawWorld();    // after the opaque scenery, against its depth
    Counts DrawOverlay();  // last: billboards, then screen canvases. Needs no depth and no multisampling

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace wardsim
