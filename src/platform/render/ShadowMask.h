// How much shade lies on each spot of the floor in view: a small picture seen from above. Shadows are drawn into it
// keeping the darkest, so that overlaps do not darken twice, and its texels are coarse enough that the floor's smooth
// sample of it softens their edges. It costs a small part of what a shadow map would.
#pragma once

#include "platform/render/Gl.h"

namespace wardsim {

class Camera;

// For a fragment shader: what the mask's shade does to a colour. Red is the sun's shadow, and green the sky's, which
// is squared to hug what casts it. Shade deepens a colour as well as cooling it: merely darkened, pastels turn to mud.
inline constexpr const char* kShadeByMask = R"(
vec3 Shade(vec3 color, vec2 shade) {
    vec3 loss = vec3(0.175, 0.17, 0.11) + 0.15 * (1.0 - color);
    return color * (1.0 - loss * (shade.r + 0.7 * shade.g * shade.g));
})";

class ShadowMask {
public:
    // Between these two, draw the shadow layer with the matrix that Begin gives.
    Mat4 Begin(const Camera& camera);
    Mat4 BeginEmpty();  // the same with nothing in view, at the smallest size: a rehearsal of the pass
    void End();

    void BindTexture() const { mask.BindTexture(); }
    Vec4 WorldToMask() const { return worldToMask; }  // (x, z) * xy + zw

private:
    void Clear();

    Gl::Target mask{Gl::Target::Kind::Texture};
    glm::ivec2 size{0};
    Vec4 worldToMask{0};
};

}  // namespace wardsim
