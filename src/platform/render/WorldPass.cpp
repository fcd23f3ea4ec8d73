#include "platform/render/WorldPass.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/render/Strips.h"

namespace wardsim {
namespace {

constexpr const char* kPlainVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 lit;
uniform mat4 matrix;
out mediump vec4 color;
void main() {
    color = lit;
    gl_Position = matrix * position;
})";

// A silhouette, of what shows through a wall, is washed towards one blue: it reads as hidden and keeps its shape.
constexpr const char* kPlainFragment = R"(
uniform lowp float silhouette;
in mediump vec4 color;
out lowp vec4 result;
void main() { result = vec4(mix(color.rgb, vec3(0.36, 0.62, 0.95), silhouette), color.a); })";

constexpr const char* kShadedVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 lit;
uniform mat4 matrix;
uniform vec4 worldToMask;
out vec3 color;
out vec2 place;
void main() {
    color = lit.rgb;
    place = position.xz * worldToMask.xy + worldToMask.zw;
    gl_Position = matrix * position;
})";

constexpr const char* kShadedFragment = R"(
uniform sampler2D mask;
in vec3 color;
in vec2 place;
out vec4 result;
void main() { result = vec4(Shade(color, texture(mask, place).rg), 1.0); })";

// See ShadowCasting: the height says how dark, and the colour how far from the soft darkness's sides, in rim widths
// over 32; for the sun's shade, red says how far inside its outline, in penumbras over 32. The mask keeps the darkest
// of all that falls on a spot.
constexpr const char* kCastingVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 sides;
uniform mat4 matrix;
out vec4 fromSides;
out vec2 shade;
void main() {
    fromSides = sides * 32.0;
    shade = vec2(max(-position.y, 0.0), max(position.y, 0.0));
    gl_Position = matrix * vec4(position.x, 0.0, position.z, 1.0);
})";

constexpr const char* kCastingFragment = R"(
in vec4 fromSides;
in vec2 shade;
out vec4 result;
void main() {
    vec2 rim = clamp(min(fromSides.xz, fromSides.yw), 0.0, 1.0);
    result = vec4(shade.x * clamp(fromSides.x, 0.0, 1.0), shade.y * rim.x * rim.y, 0.0, 1.0);
})";

// With the vertices' buffer bound, says where in it they start.
void PointAt(size_t offset) {
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Gl::Offset(offset));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Gl::Offset(offset + sizeof(Vec3)));
}

void Describe(const Gl::VertexArray& array, const Gl::Buffer& vertices, const Gl::Buffer& indices) {
    array.Bind();
    vertices.Bind(GL_ARRAY_BUFFER);
    indices.Bind(GL_ELEMENT_ARRAY_BUFFER);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    PointAt(0);
    glBindVertexArray(0);
}

}  // namespace

WorldPass::WorldPass()
    : plain(kPlainVertex, kPlainFragment),
      shaded(kShadedVertex, (std::string(kShadeByMask) + kShadedFragment).c_str()),
      casting(kCastingVertex, kCastingFragment) {
    Describe(streamed, vertexStream.Buffer(), indexStream.Buffer());
    Describe(merged, staticBuffer.buffer, indexStream.Buffer());
}

void WorldPass::Prepare(const Camera& camera, bool shadows, bool follows) {
    stats = {};
    Gather(camera, shadows);
    Upload();
    if (!shadows) {
        shadowMask.Forget();
        return;
    }
    const Mat4 toMask = shadowMask.Begin(camera, follows);
    casting.Use();
    glUniformMatrix4fv(casting.Uniform("matrix"), 1, GL_FALSE, &toMask[0][0]);
    DrawLayer(DrawList::kShadow);
    shadowMask.End();
}

void WorldPass::Rehearse() {
    list.Clear();
    const uint32_t point = list.AddVertex(Vec3(0), 0);
    // The merged layers are drawn as the others are, from a buffer that may hold nothing yet.
    for (const DrawList::Layer layer :
         {DrawList::kSolid, DrawList::kGround, DrawList::kForeground, DrawList::kBlended, DrawList::kShadow}) {
        AddTriangle(list.layers[layer], point, point, point);
    }
    viewProjection = Mat4(1);
    view = {};
    stats = {};
    moving.BeginFrame();
    Upload();
    const Mat4 toMask = shadowMask.BeginEmpty();
    casting.Use();
    glUniformMatrix4fv(casting.Uniform("matrix"), 1, GL_FALSE, &toMask[0][0]);
    DrawLayer(DrawList::kShadow);
    shadowMask.End();
}

void WorldPass::Gather(const Camera& camera, bool shadows) {
    viewProjection = camera.ViewProjection();
    const Quat rotation = camera.GetObject().Rotation();
    view = {Frustum(viewProjection), camera.Position(), rotation * kRight, rotation * kUp, shadows};
    Animator::PoseSeen([this](Vec3 centre, float radius) { return view.frustum.Touches({centre, Vec3(radius)}); });

    list.Clear();
    staticBuffer.BeginFrame();
    moving.BeginFrame();
    batcher.AddLiveModels();
    AddCloths(list, view);
    AddLines(list);
    AddParticles(list, view, batcher);
}

void WorldPass::Upload() {
    moving.Upload();
    streamed.Bind();
    vertexStream.Begin(list.vertices.Items().size_bytes());
    PointAt(vertexStream.Write(std::span<const Vertex>(list.vertices.Items())));

    size_t bytes = 0;
    for (Indices& layer : list.layers) bytes += layer.Items().size_bytes();
    indexStream.Begin(bytes);
    for (size_t i = 0; i < list.layers.size(); i++) {
        layerOffsets[i] = indexStream.Write(std::span<const uint32_t>(list.layers[i].Items()));
    }
    glBindVertexArray(0);
}

// The foreground shows through walls as a silhouette, where what has stood still (the scenery, merged) is nearer.
// What moves is drawn after it, so that it never shows through a passer-by. The silhouette writes no depth, so the
// foreground's parts never hide each other in it; then the foreground is drawn as itself, last.
// Where two surfaces lie within a step of depth of each other, as a wall's cap does on the wall at its foot or a
// sign's board on its backing, the one drawn later shows: a model's details come after what they stand on. The
// ground gives way to all.
void WorldPass::DrawOpaque() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    UsePlainProgram(viewProjection);
    DrawLayer(DrawList::kMergedSolid);
    if (list.layers[DrawList::kForeground].Size() > 0) {
        constexpr float kSilhouette = 0.7f;
        UsePlainProgram(viewProjection, kSilhouette);
        glDepthFunc(GL_GREATER);
        glDepthMask(GL_FALSE);
        DrawLayer(DrawList::kForeground);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        UsePlainProgram(viewProjection);
    }
    DrawLayer(DrawList::kSolid);
    if (view.shadows) shadowMask.BindTexture();
    const Vec4 worldToMask = shadowMask.WorldToMask();
    stats += moving.Draw(viewProjection, view.shadows ? &worldToMask : nullptr);
    UsePlainProgram(viewProjection);
    DrawLayer(DrawList::kForeground);

    // The ground is dearer to shade, so it comes after all that hides it.
    if (view.shadows) {
        shaded.Use();
        shadowMask.BindTexture();
        glUniformMatrix4fv(shaded.Uniform("matrix"), 1, GL_FALSE, &viewProjection[0][0]);
        glUniform4fv(shaded.Uniform("worldToMask"), 1, &worldToMask[0]);
    }
    glDepthFunc(GL_LESS);
    DrawLayer(DrawList::kGround);
    DrawLayer(DrawList::kMergedGround);
}

void WorldPass::DrawBlended() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    UsePlainProgram(viewProjection);
    DrawLayer(DrawList::kBlended);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    vertexStream.End();
    indexStream.End();
    moving.EndFrame();
}

void WorldPass::UsePlainProgram(const Mat4& matrix, float silhouette) const {
    plain.Use();
    glUniformMatrix4fv(plain.Uniform("matrix"), 1, GL_FALSE, &matrix[0][0]);
    glUniform1f(plain.Uniform("silhouette"), silhouette);
}

void WorldPass::DrawLayer(DrawList::Layer layer) {
    const auto count = static_cast<int>(list.layers[layer].Size());
    if (count == 0) return;
    (layer == DrawList::kMergedSolid || layer == DrawList::kMergedGround ? merged : streamed).Bind();
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, Gl::Offset(layerOffsets[layer]));
    glBindVertexArray(0);
    stats += {1, count / 3};
}

}  // namespace wardsim
