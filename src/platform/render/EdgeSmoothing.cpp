#include "platform/render/EdgeSmoothing.h"

namespace wardsim {
namespace {

// The three by three around a pixel are read whole, with no filtering and no branches, which a software driver does
// several times as fast as smooth samples. The slope of brightness across the corners gives the edge's direction, and
// the picture is sampled along it, up to a pixel either way, from those nine. Where the longer reach overshoots what
// is around, as it does at the tip of a thin line, the shorter one is kept.
//
// The average of a pair of smooth samples at d and -d, from the nine, weighs the middle by (1 - |d.x|)(1 - |d.y|),
// the two side pixels across by |d.x|(1 - |d.y|) / 2 each and the two upright ones likewise, and the two corners along
// d by |d.x d.y| / 2 each. So both pairs are sums of the same five things.
constexpr const char* kFragment = R"(
uniform sampler2D picture;
out vec4 result;
float Luma(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
void main() {
    ivec2 top = textureSize(picture, 0) - 1;
    ivec2 p = min(ivec2(gl_FragCoord.xy), top);
    ivec2 lo = max(p - 1, 0), hi = min(p + 1, top);
    vec3 middle = texelFetch(picture, p, 0).rgb;
    vec3 cSW = texelFetch(picture, lo, 0).rgb, cSE = texelFetch(picture, ivec2(hi.x, lo.y), 0).rgb;
    vec3 cNW = texelFetch(picture, ivec2(lo.x, hi.y), 0).rgb, cNE = texelFetch(picture, hi, 0).rgb;
    vec3 across = texelFetch(picture, ivec2(lo.x, p.y), 0).rgb + texelFetch(picture, ivec2(hi.x, p.y), 0).rgb;
    vec3 upright = texelFetch(picture, ivec2(p.x, lo.y), 0).rgb + texelFetch(picture, ivec2(p.x, hi.y), 0).rgb;
    float sw = Luma(cSW), se = Luma(cSE), nw = Luma(cNW), ne = Luma(cNE), m = Luma(middle);
    float least = min(m, min(min(sw, se), min(nw, ne)));
    float most = max(m, max(max(sw, se), max(nw, ne)));

    vec2 along = vec2(sw + se - nw - ne, ne + se - nw - sw);
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + reduce), -2.0, 2.0);

    // The weights of the five, for the near pair at a sixth of `along` and the far one at a half: middle, sides
    // across, sides upright, and the diagonal that `along` follows.
    vec2 a = abs(along) / 6.0, b = abs(along) * 0.5;
    vec4 nearWeights = vec4((1.0 - a.x) * (1.0 - a.y), 0.5 * a.x * (1.0 - a.y), 0.5 * a.y * (1.0 - a.x), 0.5 * a.x * a.y);
    vec4 farWeights = vec4((1.0 - b.x) * (1.0 - b.y), 0.5 * b.x * (1.0 - b.y), 0.5 * b.y * (1.0 - b.x), 0.5 * b.x * b.y);
    vec3 diagonal = along.x * along.y > 0.0 ? cSW + cNE : cNW + cSE;
    vec4 wideWeights = 0.5 * (nearWeights + farWeights);
    vec3 near = middle * nearWeights.x + across * nearWeights.y + upright * nearWeights.z + diagonal * nearWeights.w;
    vec3 wide = middle * wideWeights.x + across * wideWeights.y + upright * wideWeights.z + diagonal * wideWeights.w;
    float lumaWide = Luma(wide);
    vec3 smoothed = lumaWide < least || lumaWide > most ? near : wide;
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

EdgeSmoothing::EdgeSmoothing()
    : smoothing(Gl::kWholeTargetVertex, kFragment), stretching(Gl::kWholeTargetVertex, kStretch) {}

void EdgeSmoothing::Draw(const Gl::Target& picture, glm::ivec2 screen) const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    picture.BindTexture();
    noVertices.Bind();
    DrawOver(picture.Size() == screen ? smoothing : stretching);
    glBindVertexArray(0);
}

}  // namespace wardsim
