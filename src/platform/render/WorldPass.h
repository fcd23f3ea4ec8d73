// Draws the world as a camera sees it, in at most eight calls.
#pragma once

#include "platform/render/ModelBatcher.h"
#include "platform/render/MovingModels.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShadowMask.h"
#include "platform/render/StaticBuffer.h"
#include "platform/render/StreamRing.h"

namespace wardsim {

class Camera;

class WorldPass {
public:
    WorldPass();

    // Poses and gathers what is in view, and draws the shadows, into a framebuffer of its own. A frame that `follows`
    // the one before, as the pictures on a screen do, may be shaded by the shadows drawn for that one.
    void Prepare(const Camera& camera, bool shadows, bool follows = false);

    // These draw into the bound framebuffer. The frame ends with DrawBlended.
    void DrawOpaque();
    void DrawBlended();

    DrawStats Stats() const { return stats; }

    // Prepare and DrawOpaque for a frame with nothing in view: a triangle of no size in each layer that has a
    // program or a state of its own, so that the driver makes what it needs for them before they are first seen.
    void Rehearse();

private:
    void Gather(const Camera& camera, bool shadows);
    void Upload();
    void UsePlainProgram(const Mat4& matrix, float silhouette = 0) const;  // 1 is all blue
    void DrawLayer(DrawList::Layer layer);

    DrawList list;
    WorldView view;
    Mat4 viewProjection{1};
    StaticBuffer staticBuffer;
    MovingModels moving;
    ModelBatcher batcher{list, view, staticBuffer, moving};
    ShadowMask shadowMask;
    DrawStats stats;

    Gl::Program plain;
    Gl::Program shaded;
    Gl::Program casting;  // of shadows into the mask
    StreamRing vertexStream{GL_ARRAY_BUFFER};
    StreamRing indexStream{GL_ELEMENT_ARRAY_BUFFER};
    Gl::VertexArray streamed;
    Gl::VertexArray merged;
    std::array<size_t, DrawList::kLayerCount> layerOffsets{};  // bytes into the index stream
};

}  // namespace wardsim
