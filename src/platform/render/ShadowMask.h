// How much shade lies on each spot of the floor in view: a small picture seen from above. Shadows are drawn into it
// keeping the darkest, so that overlaps do not darken twice, and its texels are coarse enough that the floor's smooth
// sample of it softens their edges. It costs a small part of what a shadow map would.
#pragma once

#include <array>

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

// Two masks take turns. A frame that follows another may read the one drawn for the frame before while it draws the
// other, for a picture that a rasteriser has only just finished costs far more to read than one it finished long ago;
// what moves has moved by a small part of a texel since. A mask is read in the frame it is drawn when there is none
// from the frame before that covers the floor in view.
class ShadowMask {
public:
    // Between these two, draw the shadow layer with the matrix that Begin gives.
    Mat4 Begin(const Camera& camera, bool follows);
    Mat4 BeginEmpty();  // the same with nothing in view, at the smallest size: a rehearsal of the pass
    void End();
    void Forget() {  // after a frame with no shadows: the next one starts afresh
        for (Drawn& mask : masks) mask.isDrawn = false;
    }

    void BindTexture() const { masks[read].target.BindTexture(); }
    Vec4 WorldToMask() const { return masks[read].worldToMask; }  // (x, z) * xy + zw

private:
    struct Drawn {
        Gl::Target target{Gl::Target::Kind::Texture};
        Vec4 worldToMask{0};
        Rect floor = Rect::Empty();  // what it covers
        bool isDrawn = false;
    };

    void Clear();

    std::array<Drawn, 2> masks;
    int drawing = 0, read = 0;
    glm::ivec2 size{0};
};

}  // namespace wardsim
