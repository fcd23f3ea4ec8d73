#include "platform/render/EdgeSmoothing.h"

namespace wardsim {
namespace {

// The three by three around a pixel are read whole, with no filtering and no branches, which a software driver does
// several times as fast as smooth samples. The slope of brightness across the corners gives the edge's direction, and
// the picture is sampled along it, up to a pixel either way, from those nine. Where the longer reach overshoots what
// is around, as it does at the tip of a thin line, the shorter one is kept.
constexpr const char* kFragment = R"(
uniform sampler2D picture;
out vec4 result;
float Luma(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
vec3 Tent(vec2 at) { return max(vec3(0.0), 1.0 - abs(vec3(-1.0, 0.0, 1.0) - at.x)); }
void main() {
    ivec2 top = textureSize(picture, 0) - 1;
    ivec2 p = min(ivec2(gl_FragCoord.xy), top);
    ivec2 lo = max(p - 1, 0), hi = min(p + 1, top);
    vec3 rows[9];
    for (int y = 0; y < 3; y++) {
        int row = y == 0 ? lo.y : y == 1 ? p.y : hi.y;
        rows[y * 3] = texelFetch(picture, ivec2(lo.x, row), 0).rgb;
        rows[y * 3 + 1] = texelFetch(picture, ivec2(p.x, row), 0).rgb;
        rows[y * 3 + 2] = texelFetch(picture, ivec2(hi.x, row), 0).rgb;
    }
    float sw = Luma(rows[0]), s = Luma(rows[1]), se = Luma(rows[2]);
    float w = Luma(rows[3]), m = Luma(rows[4]), e = Luma(rows[5]);
    float nw = Luma(rows[6]), n = Luma(rows[7]), ne = Luma(rows[8]);
    float least = min(m, min(min(sw, se), min(nw, ne)));
    float most = max(m, max(max(sw, se), max(nw, ne)));

    vec2 along = vec2(sw + se - nw - ne, ne + se - nw - sw);
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + reduce), -2.0, 2.0);

    // Both taps of a pair as weights on the nine, in rows: the pair's average is their sum.
    vec3 nearWeights[3], farWeights[3];
    for (int y = 0; y < 3; y++) {
        float row = float(y - 1);
        vec2 a = along / 6.0, b = along * 0.5;
        nearWeights[y] = 0.5 * (Tent(a) * max(0.0, 1.0 - abs(row - a.y)) + Tent(-a) * max(0.0, 1.0 - abs(row + a.y)));
        farWeights[y] = 0.5 * (Tent(b) * max(0.0, 1.0 - abs(row - b.y)) + Tent(-b) * max(0.0, 1.0 - abs(row + b.y)));
    }
    vec3 near = vec3(0.0), far = vec3(0.0);
    for (int y = 0; y < 3; y++) {
        for (int x = 0; x < 3; x++) {
            near += rows[y * 3 + x] * nearWeights[y][x];
            far += rows[y * 3 + x] * farWeights[y][x];
        }
    }
    vec3 wide = 0.5 * (near + far);
    float lumaWide = Luma(wide);
    vec3 smoothed = lumaWide < least || lumaWide > most ? near : wide;
    result = vec4(most - least < max(0.04, most * 0.12) ? rows[4] : smoothed, 1.0);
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
