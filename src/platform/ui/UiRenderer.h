// Draws the canvases. Every letter and icon is a distance field in one texture; boxes are worked out without it. On the
// screen, boxes and fields are drawn by programs of their own, each in as few batches as what overlaps allows; in the
// world, where they cover few pixels, by one. Needs a current GL context from construction to destruction.
#pragma once

#include <memory>

#include "platform/base/Math.h"
#include "platform/render/Renderer.h"

namespace wardsim {

class UiRenderer {
public:
    struct View {
        Mat4 viewProjection{1};
        Quat rotation = kNoRotation;  // the camera's
    };

    UiRenderer();
    ~UiRenderer();

    // Builds and uploads the frame's geometry. The view is null when there is no camera. Returns whether it differs
    // from what the last call made.
    bool Prepare(const View* view);

    // Each draws into the bound framebuffer and viewport. They leave blending off and depth writing on.
    DrawStats DrawWorld();    // after the opaque scenery, against its depth
    DrawStats DrawOverlay();  // last: billboards, then screen canvases. Needs no depth and no multisampling

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace wardsim
