/*
 * Builds the whole interface as one mesh each frame and draws it with OpenGL in two parts. Prepare
 * paints the world canvases first and notes how many batches they took, then paints billboards and
 * screen canvases as a second pass, and uploads textures and mesh. DrawWorld draws the batches
 * before that mark and DrawOverlay those after it, so both need Prepare to have run. State owns
 * the painter, the GL objects and a copy of the last frame's mesh, by which Prepare tells whether
 * anything changed. Colours are premultiplied by alpha throughout.
 */
#include "platform/ui/UiRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>

#include "platform/host/App.h"
#include "platform/render/Gl.h"
#include "platform/render/Picture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WidgetPainter.h"

namespace wardsim {
namespace {

constexpr int kPictureSize = 256;
// The field texture's height is always a multiple of this, so it is not remade for every few new
// rows.
constexpr int kFieldRowsStep = 256;
// Not a hard limit: beyond it, pictures that the current frame does not use are dropped, but those
// in use all stay.
constexpr size_t kKeptPictures = 16;

// The locations must match the attributes set up in State's constructor.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inShape;
layout(location = 3) in vec4 inColor;
layout(location = 4) in float inSharpness;
out vec2 uv;
flat out float sharpness;
flat out vec4 shape;
out vec4 color;
void main() {
    gl_Position = position;
    uv = inUv;
    shape = inShape;
    sharpness = inSharpness;
    color = vec4(inColor.rgb * inColor.a, inColor.a);
})";

// See UiMesh::Shape. An edge is smoothed over one pixel, however large or slanted the widget is. Only the field's
// program reads the texture: each read is dear on a software renderer.
constexpr const char* kEdgeShader = R"(
uniform sampler2D fields;
uniform float fieldRange;
uniform vec2 fieldStretch;
in vec2 uv;
flat in vec4 shape;
flat in float sharpness;
in vec4 color;
out vec4 result;
float Depth();
void main() {
    vec2 across = dFdx(uv);
    vec2 along = dFdy(uv);
    float pixels = inversesqrt(0.5 * (dot(across, across) + dot(along, along)));
    vec2 inside = clamp((Depth() - shape.zw) * min(pixels, sharpness) + 0.5, 0.0, 1.0);
    result = color * (inside.x - inside.y);
})";

// Depth is 0 on the outline and grows inwards. With a straight half-size of (3, 1), the point
// (3.5, 0) has depth 0.5 and the centre has depth 2.
constexpr const char* kBoxDepth = R"(
float Depth() {
    vec2 corner = abs(uv) - shape.xy;
    return 1.0 - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
})";

// A texel of one half marks the edge. The stretch is needed because uv spans the whole atlas,
// while the texture holds only its lower rows.
constexpr const char* kFieldDepth = R"(
float Depth() { return (textureLod(fields, uv * fieldStretch, 0.0).r - 0.5) * fieldRange; })";

// A negative half-size marks a field, as in UiMesh::Shape; both depths are worked out either way.
constexpr const char* kShapeDepth = R"(
float Depth() {
    vec2 corner = abs(uv) - shape.xy;
    float box = 1.0 - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    float field = (textureLod(fields, uv * fieldStretch, 0.0).r - 0.5) * fieldRange;
    return shape.x < 0.0 ? field : box;
})";

// The bias of -0.5 leans towards the sharper mipmap.
constexpr const char* kPictureShader = R"(
uniform sampler2D picture;
in highp vec2 uv;
in mediump vec4 color;
out mediump vec4 result;
void main() { result = color * texture(picture, uv, -0.5); })";

class Texture : Gl::Resource {
public:
    // The new texture is left bound, which ModelPicture and ReserveFieldRows rely on. Its storage
    // is immutable, so growing means making another.
    Texture(GLenum format, glm::ivec2 size, int levels) : size(size) {
        glGenTextures(1, &id);
        Bind();
        glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    ~Texture() { glDeleteTextures(1, &id); }

    void Bind() const { glBindTexture(GL_TEXTURE_2D, id); }

    // The target is whichever texture is bound, so it must be a different one and at least as
    // large. Deleting the framebuffer while it is bound also returns the read binding to the
    // default.
    void CopyIntoBoundTexture() const {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
        glDeleteFramebuffers(1, &framebuffer);
    }

    const glm::ivec2 size;

private:
    GLuint id = 0;
};

struct ModelPicture {
    // The texture member is made before this body runs, so it is the bound one that the pixels go
    // to.
    explicit ModelPicture(Name model) {
        Picture picture = Picture::OfModel(model, kPictureSize);
        for (uint32_t& pixel : picture.pixels) {
            const uint32_t alpha = pixel >> 24;
            // A channel of 200 under an alpha of 128 becomes 100. Doing this before the mipmaps
            // are made keeps the colour of transparent texels from bleeding into the edges.
            const auto premultiplied = [&](int shift) { return (pixel >> shift & 0xff) * alpha / 255 << shift; };
            pixel = premultiplied(0) | premultiplied(8) | premultiplied(16) | alpha << 24;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        picture.pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
    }

    // Three levels: 256, 128 and 64 pixels.
    Texture texture{GL_RGBA8, glm::ivec2(kPictureSize), 3};
};

// Widgets overhang their canvas, so it counts as three times its size.
bool IsInView(const WidgetFrame& frame, const Mat4& viewProjection) {
    const Mat4 toClip = viewProjection * frame.matrix;
    // Half of three times the size, and never less than 150 units, so a canvas without a size can
    // still be in view.
    const Vec2 reach = glm::max(frame.rect.Size(), Vec2(100)) * 1.5f;
    const Vec4 centre = toClip * Vec4(frame.rect.Centre(), 0, 1);
    const Vec4 extent = glm::abs(toClip[0]) * reach.x + glm::abs(toClip[1]) * reach.y;
    // Uses the largest w found anywhere in the reach, so a canvas near the border is kept rather
    // than lost. One whose centre is behind the camera is dropped.
    const float limit = centre.w + extent.w;
    return centre.w > 0 && std::abs(centre.x) - extent.x < limit && std::abs(centre.y) - extent.y < limit;
}

}  // namespace

struct UiRenderer::State {
    struct Seen {
        const Canvas* canvas;
        WidgetFrame frame;
        float distance;
    };

    State() {
        for (const Gl::Program* program : {&fieldProgram, &shapeProgram}) {
            program->Use();
            // Takes a texel's range of 0 to 1 to depths of either sign, in the units of uv.
            glUniform1f(program->Uniform("fieldRange"), 2 * DistanceField::kSpread / FieldAtlas::kSize);
        }
        // UploadTextures binds the texture before anything else, so one must exist even while the
        // atlas is empty.
        ReserveFieldRows(1);

        using Vertex = UiMesh::Vertex;
        const auto attribute = [](GLuint index, GLint size, GLenum type, size_t offset) {
            glEnableVertexAttribArray(index);
            // Types other than float are normalised, so the colour's bytes arrive as 0 to 1.
            glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), Gl::Offset(offset));
        };
        // The vertex array records the attributes and the index buffer, so it has to be bound
        // before them.
        layout.Bind();
        vertices.Bind(GL_ARRAY_BUFFER);
        indices.Bind(GL_ELEMENT_ARRAY_BUFFER);
        attribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
        attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
        // These four floats run on from the half-size into the outer and inner depths, which the
        // shader reads as shape.zw.
        attribute(2, 4, GL_FLOAT, offsetof(Vertex, shape));
        attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        attribute(4, 1, GL_FLOAT, offsetof(Vertex, shape.sharpness));
        glBindVertexArray(0);
    }

    // Widgets lying in the world cover few pixels, and each program more would be a batch more in the world's pass.
    // Billboards are drawn with the interface, whose batches they join.
    void PaintInWorld(Canvas::Space space, const View& view) {
        painter.mesh.oneShapeProgram = space == Canvas::Space::World;
        const Mat4 facing = Placement({}, view.rotation);
        seen.clear();
        for (const Canvas* canvas : Canvas::AllLive()) {
            if (canvas->space != space) continue;
            WidgetFrame frame = WidgetFrame::Of(canvas->GetObject());
            // Only billboards enter this loop. Their axes turn to the camera's but keep their
            // lengths, so scale and position survive while rotation is lost.
            for (int axis = 0; axis < 3 && space == Canvas::Space::Billboard; axis++) {
                frame.matrix[axis] = facing[axis] * glm::length(frame.matrix[axis]);
            }
            if (IsInView(frame, view.viewProjection))
                seen.push_back({canvas, frame, (view.viewProjection * frame.matrix[3]).w});
        }
        // Within one sort order the farthest come first, so nearer canvases are painted over them.
        std::ranges::sort(seen, {}, [](const Seen& s) { return std::pair(s.canvas->sortOrder, -s.distance); });
        for (const Seen& s : seen) {
            painter.Paint(s.canvas->GetObject(), s.frame, WidgetState::Of(s.canvas->GetObject()), view.viewProjection);
        }
    }

    void PaintOnScreen() {
        painter.mesh.oneShapeProgram = false;
        const Vec2 size = App::GetDevice().screenSize;
        // On a screen 1000 pixels wide, x = 0 goes to -1 and x = 1000 to 1.
        const Mat4 toClip({2 / size.x, 0, 0, 0}, {0, 2 / size.y, 0, 0}, Vec4(0), {-1, -1, 0, 1});
        for (const Canvas* canvas : Canvas::Layers(Canvas::Space::Screen)) {
            const Object& top = canvas->GetObject();
            painter.Paint(top, WidgetFrame::Of(top), WidgetState::Of(top), toClip);
        }
    }

    // The atlas fills from the bottom, and seldom far, so the texture has only the rows that are in use.
    void ReserveFieldRows(int rows) {
        if (fields && rows <= fields->size.y) return;
        // Rounds up: 300 rows become 512.
        rows = (rows + kFieldRowsStep - 1) / kFieldRowsStep * kFieldRowsStep;
        // Making the taller texture binds it, so the copy below goes from the old one into it, and
        // it is still bound when the caller uploads.
        auto taller = std::make_unique<Texture>(GL_R8, glm::ivec2(FieldAtlas::kSize, rows), 1);
        if (fields) fields->CopyIntoBoundTexture();
        fields = std::move(taller);
        for (const Gl::Program* program : {&fieldProgram, &shapeProgram}) {
            program->Use();
            // With rows for half the atlas, v must be doubled to reach the same texel.
            glUniform2f(program->Uniform("fieldStretch"), 1, FieldAtlas::kSize / static_cast<float>(rows));
        }
    }

    void UploadTextures() {
        // ReserveFieldRows binds nothing when there is room already, so the current texture is
        // bound first.
        fields->Bind();
        // Rows of single-byte texels need not be a multiple of four bytes long, which is the
        // default alignment.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (const auto& [corner, field] : painter.atlas.uploads) {
            ReserveFieldRows(corner.y + field.size.y);
            glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, field.size.x, field.size.y, GL_RED, GL_UNSIGNED_BYTE,
                            field.texels.data());
        }
        painter.atlas.uploads.clear();

        const auto& batches = painter.mesh.batches;
        if (pictures.size() > kKeptPictures) {
            std::erase_if(pictures, [&](const auto& picture) {
                return std::ranges::find(batches, picture.first, &UiMesh::Batch::model) == batches.end();
            });
        }
        for (const UiMesh::Batch& batch : batches) {
            if (!batch.model) continue;
            // Renders the model only if its picture is not kept already.
            pictures.try_emplace(batch.model, batch.model);
            Gl::MadeWhenNeeded(pictureProgram, kVertexShader, kPictureShader);
        }
    }

    void UploadMesh() const {
        const auto upload = [](GLenum target, const auto& items) {
            glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), GL_STREAM_DRAW);
        };
        layout.Bind();
        // Unlike the index buffer, the array buffer's binding is not part of the vertex array, so
        // it needs binding by hand.
        vertices.Bind(GL_ARRAY_BUFFER);
        upload(GL_ARRAY_BUFFER, painter.mesh.vertices);
        upload(GL_ELEMENT_ARRAY_BUFFER, painter.mesh.indices);
        glBindVertexArray(0);
    }

    DrawStats Draw(std::span<const UiMesh::Batch> batches) const {
        DrawStats stats;
        layout.Bind();
        glEnable(GL_BLEND);
        // The colours are premultiplied, hence GL_ONE for the source. The target's own alpha is
        // left as it was.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        // Translucent widgets must not hide each other by depth. Whether they are tested against
        // the world's depth is up to the caller.
        glDepthMask(GL_FALSE);
        for (const UiMesh::Batch& batch : batches) {
            ProgramOf(batch.program).Use();
            // Fields and pictures share one binding point, so each batch binds its own.
            if (batch.program == UiMesh::Program::kField || batch.program == UiMesh::Program::kShape) fields->Bind();
            if (batch.program == UiMesh::Program::kPicture) pictures.at(batch.model).texture.Bind();
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                           Gl::Offset(batch.firstIndex * sizeof(uint32_t)));
            stats += {1, static_cast<int>(batch.indexCount / 3)};
        }
        // Clearing the depth buffer obeys this mask too, so leaving it off would spoil later
        // clears.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
        return stats;
    }

    bool IsAsLastTime() const {
        const UiMesh& mesh = painter.mesh;
        const auto same = [](const auto& now, const auto& then) {
            // memcmp may not be handed the null data of an empty vector.
            return now.size() == then.size() &&
                   (now.empty() || std::memcmp(now.data(), then.data(), std::span(now).size_bytes()) == 0);
        };
        // Batches are compared field by field, since bytes of padding between their members could
        // differ for equal batches.
        const auto sameBatch = [](const UiMesh::Batch& a, const UiMesh::Batch& b) {
            return a.firstIndex == b.firstIndex && a.indexCount == b.indexCount && a.program == b.program &&
                   a.model == b.model;
        };
        return same(mesh.vertices, lastVertices) && same(mesh.indices, lastIndices) &&
               std::ranges::equal(mesh.batches, lastBatches, sameBatch);
    }

    const Gl::Program& ProgramOf(UiMesh::Program program) const {
        switch (program) {
            case UiMesh::Program::kShape: return shapeProgram;
            case UiMesh::Program::kBox: return boxProgram;
            case UiMesh::Program::kField: return fieldProgram;
            case UiMesh::Program::kPicture: break;
        }
        // Holds a program only once UploadTextures has met a batch with a model.
        return *pictureProgram;
    }

    WidgetPainter painter;
    std::vector<UiMesh::Vertex> lastVertices;  // what the last frame drew, kept for comparing
    std::vector<uint32_t> lastIndices;
    std::vector<UiMesh::Batch> lastBatches;
    std::vector<Seen> seen;
    size_t worldBatches = 0;

    // The edge shader declares Depth() and calls it; the text appended here defines it.
    Gl::Program shapeProgram{kVertexShader, (std::string(kEdgeShader) + kShapeDepth).c_str()};
    Gl::Program boxProgram{kVertexShader, (std::string(kEdgeShader) + kBoxDepth).c_str()};
    Gl::Program fieldProgram{kVertexShader, (std::string(kEdgeShader) + kFieldDepth).c_str()};
    std::optional<Gl::Program> pictureProgram;  // made with the first picture
    Gl::VertexArray layout;
    Gl::Buffer vertices;
    Gl::Buffer indices;
    std::unique_ptr<Texture> fields;
    std::unordered_map<Name, ModelPicture> pictures;
};

UiRenderer::UiRenderer() : state(std::make_unique<State>()) {}
// Defined here, where State is complete, as its unique_ptr needs in order to delete it.
UiRenderer::~UiRenderer() = default;

bool UiRenderer::Prepare(const View* view) {
    UiMesh& mesh = state->painter.mesh;
    // The last mesh is set aside for comparing, and the vectors of the one before are emptied and
    // filled again, which saves allocating.
    std::swap(mesh.vertices, state->lastVertices);
    std::swap(mesh.indices, state->lastIndices);
    std::swap(mesh.batches, state->lastBatches);
    mesh.Clear();
    if (view) state->PaintInWorld(Canvas::Space::World, *view);
    // Ends the pass even without a view, so that the mark becomes zero and DrawWorld draws
    // nothing. It also keeps billboards out of the world's batches.
    state->worldBatches = mesh.EndPass();
    if (view) state->PaintInWorld(Canvas::Space::Billboard, *view);
    state->PaintOnScreen();
    mesh.EndPass();
    // Must come before UploadTextures, which empties the list of uploads. New texels count as a
    // change even if the mesh is the same.
    const bool changed = !state->painter.atlas.uploads.empty() || !state->IsAsLastTime();
    state->UploadTextures();
    state->UploadMesh();
    return changed;
}

DrawStats UiRenderer::DrawWorld() {
    // Things in the world can hide these canvases; the overlay is drawn without the test and so
    // covers everything.
    glEnable(GL_DEPTH_TEST);
    return state->Draw(std::span(state->painter.mesh.batches).first(state->worldBatches));
}

DrawStats UiRenderer::DrawOverlay() {
    glDisable(GL_DEPTH_TEST);
    return state->Draw(std::span(state->painter.mesh.batches).subspan(state->worldBatches));
}

}  // namespace wardsim
