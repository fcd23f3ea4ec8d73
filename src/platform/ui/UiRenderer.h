// Draws the canvases. Every shape and letter is a distance field in one texture, so a pass is a single draw call
// unless it shows model pictures. Needs a current GL context from construction to destruction.
#pragma once

#include <memory>

#include "platform/base/Function.h"
#include "platform/base/Math.h"
#include "platform/base/Name.h"

namespace wardsim {

class UiRenderer {
public:
    // A square picture with premultiplied alpha, as part of a GL texture. Texture 0 draws nothing.
    struct Picture {
        unsigned texture = 0;
        Rect uv{{0, 0}, {1, 1}};
    };
    using PictureSource = Function<Picture(Name model)>;

    struct View {
        Mat4 viewProjection{1};
        Quat rotation = kNoRotation;  // the camera's
    };

    struct Counts {
        int drawCalls = 0;
        int triangles = 0;
    };

    // `pictures` is only called from Prepare, and may draw into a framebuffer of its own.
    explicit UiRenderer(PictureSource pictures);
    ~UiRenderer();

    // Builds and uploads the frame's geometry. Call it before binding the frame's target; null when there is no camera.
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
