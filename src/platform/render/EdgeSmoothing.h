// Smooths the stair-steps along edges of a picture as it is copied to the screen: a single pass in place of
// multisampling, which on a software driver multiplies the cost of every pixel, and on a phone the memory.
//
// Where neighbouring pixels differ in brightness, the picture is averaged along the edge that they make, so that a
// step of one pixel becomes a ramp. Flat areas, and detail finer than an edge, come through untouched.
#pragma once

#include <optional>

#include "platform/render/Gl.h"

namespace wardsim {

class EdgeSmoothing {
public:
    EdgeSmoothing();

    // Draws `picture` over the whole of the bound framebuffer, whose viewport is the screen.
    void Draw(const Gl::Target& picture, glm::ivec2 screen) const;

private:
    Gl::Program smoothing;
    mutable std::optional<Gl::Program> stretching;  // made when first needed: a program holds a megabyte
    Gl::VertexArray noVertices;
};

}  // namespace wardsim
