// How much shade lies on each spot of the floor in view: a small picture seen from above. Shadows are drawn into it
// keeping the darkest, so that overlaps do not darken twice, and it is blurred to soften them. It costs a small part of
// what a shadow map would.
#pragma once

#include "platform/render/Gl.h"

namespace wardsim {

class Camera;

class ShadowMask {
public:
    ShadowMask();

    // Between these two, draw the shadow layer with the matrix that Begin gives. End makes one call of its own.
    Mat4 Begin(const Camera& camera);
    void End();

    void BindTexture() const { soft.BindTexture(); }
    Vec4 WorldToMask() const { return worldToMask; }  // (x, z) * xy + zw

private:
    Gl::Target sharp{Gl::Target::Kind::Texture};
    Gl::Target soft{Gl::Target::Kind::Texture};
    Gl::Program blur;
    Gl::VertexArray noVertices;
    glm::ivec2 size{0};
    Vec4 worldToMask{0};
};

}  // namespace wardsim
