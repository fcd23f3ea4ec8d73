#include "platform/render/EdgeSmoothing.h"

namespace wardsim {
namespace {

// A pixel and the four beside it are read whole, with no filtering and no branches, which a software driver does
// several times as fast as smooth samples; each read beside the pixel costs it about two thirds of what all the sums
// here cost, so there are no more. An edge that runs across the picture changes the brightness upright, and the pixel
// is blended with its neighbours across, along the edge; one that runs upright, with those above and below. A pixel
// on a step of the edge sees both, and is blended with all four, which makes the step a ramp. A line one pixel thin,
// seen alike on both sides, is left as it is. Pixels of a block of two by two could pass each other what they read
// through derivatives, for three reads in place of five, but there the derivatives cost as much as the reads saved.
constexpr const char* kFragment = R"(
uniform sampler2D picture;
out vec4 result;
float Luma(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
void main() {
    ivec2 top = textureSize(picture, 0) - 1;
    ivec2 p = min(ivec2(gl_FragCoord.xy), top);
    ivec2 lo = max(p - 1, 0), hi = min(p + 1, top);
    vec3 middle = texelFetch(picture, p, 0).rgb;
    vec3 west = texelFetch(picture, ivec2(lo.x, p.y), 0).rgb, east = texelFetch(picture, ivec2(hi.x, p.y), 0).rgb;
    vec3 south = texelFetch(picture, ivec2(p.x, lo.y), 0).rgb, north = texelFetch(picture, ivec2(p.x, hi.y), 0).rgb;
    float w = Luma(west), e = Luma(east), s = Luma(south), n = Luma(north), m = Luma(middle);
    float least = min(m, min(min(w, e), min(s, n)));
    float most = max(m, max(max(w, e), max(s, n)));

    float across = abs(n - s), upright = abs(e - w);
    vec3 change = across * (0.5 * (west + east) - middle) + upright * (0.5 * (south + north) - middle);
    vec3 smoothed = middle + 0.6667 * change / max(across + upright, 1.0 / 256.0);
    result = vec4(most - least < max(0.04, most * 0.12) ? middle : smoothed, 1.0);
})";

// A picture drawn smaller than the screen is blurred enough by being stretched.
constexpr const char* kStretch = R"(
uniform sampler2D picture;
in vec2 place;
out vec4 result;
void main() { result = vec4(texture(picture, place).rgb, 1.0); })";

void DrawOver(const Gl::Program& program) {
    program.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

EdgeSmoothing::EdgeSmoothing() : smoothing(Gl::kWholeTargetVertex, kFragment) {}

void EdgeSmoothing::Draw(const Gl::Target& picture, glm::ivec2 screen) const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    picture.BindTexture();
    noVertices.Bind();
    DrawOver(picture.Size() == screen ? smoothing : Gl::MadeWhenNeeded(stretching, Gl::kWholeTargetVertex, kStretch));
    glBindVertexArray(0);
}

}  // namespace wardsim
