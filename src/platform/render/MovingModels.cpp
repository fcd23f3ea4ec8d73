/*
 * Draws crowds of jointed models with instanced GL calls. A frame runs BeginFrame, then Add for
 * each instance, whose palette the caller fills, then Upload, Draw and EndFrame. Rows gather in
 * memory by Kind; Upload joins them in staging, cuts them into calls that fit one uniform block
 * and writes them to the stream, and Draw binds each call's range. The vertex shader finds an
 * instance's rows from its number and the stride, so the row layout is shared by Kind's
 * constructor, Add, Palette and the shader text, and has to change in all of them together.
 */
#include "platform/render/MovingModels.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/render/Lighting.h"
#include "platform/render/Mesh.h"
#include "platform/render/ShadowMask.h"

namespace wardsim {
namespace {

constexpr int kMostRows = 4096;  // in one call: 64 KB of rows
// How far a round part's outline may stray from its curve, in a model's units: people and what they carry are seen
// from one distance, where a unit is about 17 pixels at 540 x 960 and 40 at 1080 x 2340. A floor's ring shows its
// corners at a coarser one.
constexpr float kTolerance = 0.05f;

// One vertex as it lies in the GL buffer. The limb and the patch reach the shader as a single pair
// of shorts, so they must stay side by side and in this order.
struct Point {
    Vec3 position;
    Vec3 normal;
    uint16_t limb;
    uint16_t patch;  // its row, counted from the instance's first
};

// Nine significant digits are enough to give back the same float. A whole number prints without a
// point, which a vec3 constructor accepts.
std::string Glsl(Vec3 v) { return fmt::format("vec3({:.9g}, {:.9g}, {:.9g})", v.x, v.y, v.z); }

// The same sums as Lighting::Lit, and the same rounding to bytes.
std::string VertexShader(int rows) {
    using namespace Lighting;
    // Braces of the shader are doubled because fmt reads single ones as places to fill, and the
    // arguments below must keep the order of those places. In std140 an array of vec4 has no gaps,
    // so the rows can be copied as they lie. Four squarings raise the gloss to its 16th power. A
    // negative alpha gives a position with z = 2 and w = 1, outside the clip volume, so the patch
    // vanishes whatever its limb's placement.
    return fmt::format(R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in uvec2 slot;  // its limb and its patch's row
layout(std140) uniform Palette {{ vec4 rows[{}]; }};
uniform mat4 matrix;
uniform int stride;
uniform vec4 worldToMask;
out vec3 color;
out vec2 place;
flat out float shaded;

vec3 Lit(vec3 paint, vec3 n, float height) {{
    float sun = max(0.0, (dot(n, {}) + {:.9g}) / {:.9g});
    float nearFloor = 1.0 - clamp((height - {:.9g}) / {:.9g}, 0.0, 1.0);
    float occlusion = 1.0 - 0.1 * nearFloor * min(1.0, 1.0 - n.y);
    vec3 light = ({} + {} * n.y + {} * sun) * occlusion;
    float gloss = max(0.0, dot(n, {}));
    gloss *= gloss;
    gloss *= gloss;
    gloss *= gloss;
    gloss *= gloss;
    return paint * light + {:.9g} * max(0.0, gloss - {:.9g});
}}

void main() {{
    int first = gl_InstanceID * stride;
    int limb = first + 3 * int(slot.x);
    vec4 x = rows[limb];
    vec4 y = rows[limb + 1];
    vec4 z = rows[limb + 2];
    vec4 paint = rows[first + int(slot.y)];
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(x, local), dot(y, local), dot(z, local));

    // Normals turn by the cofactors of the limb's turn, whose columns these are.
    vec3 i = vec3(x.x, y.x, z.x);
    vec3 j = vec3(x.y, y.y, z.y);
    vec3 k = vec3(x.z, y.z, z.z);
    vec3 turned = mat3(cross(j, k), cross(k, i), cross(i, j)) * normal;

    int look = int(paint.a);
    vec3 lit = (look & {}) != 0 ? paint.rgb : Lit(paint.rgb, normalize(turned), world.y);
    color = floor(min(lit * 255.0 + 0.5, vec3(255.0))) / 255.0;
    shaded = (look & {}) != 0 ? 1.0 : 0.0;
    place = world.xz * worldToMask.xy + worldToMask.zw;
    gl_Position = paint.a < 0.0 ? vec4(0.0, 0.0, 2.0, 1.0) : matrix * vec4(world, 1.0);
}})",
                       rows, Glsl(kToSun), kWrap, 1 + kWrap, Renderer::kFloorHeight, kOcclusionHeight, Glsl(kHorizon),
                       Glsl(kSkyGain), Glsl(kSun), Glsl(kHalfway), kGloss, kGlossFloor,
                       static_cast<int>(MovingModels::kGlows), static_cast<int>(MovingModels::kShaded));
}

// Shade comes from kShadeByMask, which the constructor puts in front of this text. The flag is
// flat, as all three corners of a triangle belong to one patch.
constexpr const char* kFragmentShader = R"(
uniform sampler2D mask;
in vec3 color;
in vec2 place;
flat in float shaded;
out vec4 result;
void main() {
    vec3 seen = color;
    if (shaded > 0.5) seen = Shade(color, texture(mask, place).rg);
    result = vec4(seen, 1.0);
})";

// A driver that allows blocks of 16384 bytes gives 1024 rows; one that allows 65536 or more gives
// 4096. The shader's array is compiled with this length.
int RowsPerCall() {
    GLint bytes = 0;
    glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &bytes);
    return std::min(kMostRows, bytes / static_cast<int>(sizeof(Vec4)));
}

// A uniform range has to start at a multiple of the driver's alignment, turned here from bytes
// into whole rows and rounded up: 256 bytes give (256 + 15) / 16 = 16 rows, and 4 bytes give 1.
size_t RowAlignment() {
    GLint bytes = 0;
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &bytes);
    return std::max<size_t>(1, (static_cast<size_t>(bytes) + sizeof(Vec4) - 1) / sizeof(Vec4));
}

}  // namespace

// The mesh of one model and this frame's rows for its instances. It holds the model weakly, so a
// cached mesh does not keep its model alive, and BeginFrame can tell when to drop it.
struct MovingModels::Kind {
    std::weak_ptr<const ModelData> data;
    Gl::Buffer points;
    Gl::Buffer corners;
    Gl::VertexArray array;
    int triangles = 0;
    GLenum cornerType = GL_UNSIGNED_INT;  // or a short, when there are few enough points
    int stride = 0;                       // rows of each instance
    std::vector<uint32_t> firstPatch;     // for each part, the row of its first patch
    Refill<Vec4> rows;                    // of this frame's instances
    int instances = 0;
    uint64_t made = 0;  // how many kinds were made before it

    explicit Kind(const std::shared_ptr<const ModelData>& model);
};

// The triangles are wound the same way round as seen from their front, so that GL can drop those turned away.
MovingModels::Kind::Kind(const std::shared_ptr<const ModelData>& model) : data(model) {
    std::vector<Point> all;
    std::vector<uint32_t> indices;
    const std::vector<ModelPart>& parts = model->parts;
    // Patch rows follow the limb rows. Two parts with 4 and 2 patches have limb rows 0 to 5, first
    // patches at 6 and 10, and a stride of 12.
    auto row = static_cast<uint32_t>(3 * parts.size());
    for (size_t limb = 0; limb < parts.size(); limb++) {
        // Noted before the test for shapes, so that an empty part still has its entry and later
        // parts keep their index.
        firstPatch.push_back(row);
        if (parts[limb].shapes.empty()) continue;
        const Surface body = SmallBody(parts[limb].shapes, kTolerance);
        for (const Surface::Patch& patch : body.patches) {
            // Patches share no points, since each point carries its patch's row. A triangle's
            // corners count from its own patch, and so are shifted by this.
            const auto first = static_cast<uint32_t>(all.size());
            for (const Surface::Point& point : body.Points(patch)) {
                all.push_back(
                    {point.position, point.Normal(), static_cast<uint16_t>(limb), static_cast<uint16_t>(row)});
            }
            for (const Surface::Triangle& triangle : body.Triangles(patch)) {
                std::array<uint32_t, 3> corner{};
                for (int i = 0; i < 3; i++) corner[i] = first + triangle.corners[i];
                const Vec3 a = all[corner[0]].position;
                const Vec3 facing = glm::cross(all[corner[1]].position - a, all[corner[2]].position - a);
                // The cross product has to point the way the surface faces. Corners (0,0,0),
                // (1,0,0), (0,1,0) give +z; if the plane faces -z the dot product is negative, and
                // swapping the last two turns the triangle round.
                if (glm::dot(facing, Vec3(triangle.Plane())) < 0) std::swap(corner[1], corner[2]);
                indices.insert(indices.end(), corner.begin(), corner.end());
            }
            row++;
        }
    }
    stride = static_cast<int>(row);
    triangles = static_cast<int>(indices.size() / 3);

    // The vertex array records the index buffer and the attribute pointers set while it is bound,
    // so it is bound first and let go last.
    array.Bind();
    points.Bind(GL_ARRAY_BUFFER);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(Point)), all.data(), GL_STATIC_DRAW);
    corners.Bind(GL_ELEMENT_ARRAY_BUFFER);
    // With 65535 points the highest index is 65534, which still fits a short.
    if (all.size() <= std::numeric_limits<uint16_t>::max()) {
        const std::vector<uint16_t> shorts(indices.begin(), indices.end());
        cornerType = GL_UNSIGNED_SHORT;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shorts.size() * sizeof(uint16_t)), shorts.data(),
                     GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Point), Gl::Offset(offsetof(Point, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Point), Gl::Offset(offsetof(Point, normal)));
    // The integer form of the call, because the shader reads a uvec2; the plain one would hand it
    // floats.
    glVertexAttribIPointer(2, 2, GL_UNSIGNED_SHORT, sizeof(Point), Gl::Offset(offsetof(Point, limb)));
    glBindVertexArray(0);
}

// GLM keeps matrices by column, so row i takes the i-th number of each column. The translation
// ends up in the fourth number, which the shader multiplies by 1. Indices are not checked, so the
// caller must first see that the palette is not Empty.
void MovingModels::Palette::Place(size_t part, const Mat4& world) {
    for (int i = 0; i < 3; i++) rows[3 * part + i] = {world[0][i], world[1][i], world[2][i], world[3][i]};
}

// The patch counts from its own part: with a first patch at 10, patch 1 goes to row 11. The look
// travels as a float and is turned back into an int by the shader, which is exact for such small
// numbers.
void MovingModels::Palette::Paint(size_t part, size_t patch, Color color, int look) {
    rows[firstPatch[part] + patch] = {color.r, color.g, color.b, static_cast<float>(look)};
}

// Members are initialised in the order the header declares them, so rowsPerCall has to stay
// declared before program, whose shader is built from it. A GL context must already be current.
MovingModels::MovingModels()
    : rowsPerCall(RowsPerCall()),
      alignment(RowAlignment()),
      program(VertexShader(rowsPerCall).c_str(), (std::string(kShadeByMask) + kFragmentShader).c_str()) {
    // Binding point 0 is the one Draw binds its ranges to.
    glUniformBlockBinding(program.Id(), glGetUniformBlockIndex(program.Id(), "Palette"), 0);
}

// Defined here, where Kind is complete, as the map's unique_ptr needs that to delete it.
MovingModels::~MovingModels() = default;

// Drops the meshes of models that are gone, and empties the rows of the rest while keeping their
// GL buffers.
void MovingModels::BeginFrame() {
    std::erase_if(kinds, [](const auto& entry) { return entry.second->data.expired(); });
    for (auto& [data, kind] : kinds) {
        kind->rows.Clear();
        kind->instances = 0;
    }
}

MovingModels::Kind& MovingModels::KindOf(const std::shared_ptr<const ModelData>& data) {
    std::unique_ptr<Kind>& kind = kinds[data.get()];
    // The map is keyed by address, and a new model may be given the address of one that has died.
    // The weak pointer tells them apart, and the old mesh is then replaced.
    if (!kind || kind->data.lock() != data) {
        kind = std::make_unique<Kind>(data);
        kind->made = kindsMade++;
    }
    return *kind;
}

MovingModels::Palette MovingModels::Add(const std::shared_ptr<const ModelData>& data) {
    Kind& kind = KindOf(data);
    // Past this test a stride is at least 1 and fits one block, which Upload relies on to put at
    // least one instance in each call.
    if (kind.triangles == 0 || kind.stride > rowsPerCall) return {{}, {}};
    const auto stride = static_cast<size_t>(kind.stride);
    Vec4* rows = kind.rows.Room(stride);
    const size_t limbRows = 3 * data->parts.size();
    // A part that the caller leaves out keeps zero rows, which put all its points at the origin,
    // so its triangles have no area.
    std::fill_n(rows, limbRows, Vec4(0));
    std::fill_n(rows + limbRows, stride - limbRows, Vec4(0, 0, 0, kHidden));
    kind.rows.Keep(rows + stride);
    kind.instances++;
    return {{rows, stride}, kind.firstPatch};
}

void MovingModels::PadTo(size_t rows) {
    if (rows <= staging.Size()) return;
    const size_t more = rows - staging.Size();
    // fill_n returns the end of what it filled, which is the mark that Keep takes.
    staging.Keep(std::fill_n(staging.Room(more), more, Vec4(0)));
}

// Turns the gathered rows into calls. Palettes must be filled by now, since their rows are copied
// here.
void MovingModels::Upload() {
    staging.Clear();
    calls.Clear();
    // In the order they were made, not by where they lie in memory, so that where two touch the picture stays the same.
    shown.Clear();
    for (const auto& [data, kind] : kinds) {
        if (kind->instances > 0) shown.Add(kind.get());
    }
    std::ranges::sort(shown.Items(), {}, &Kind::made);
    for (Kind* kind : shown.Items()) {
        // A block of 1024 rows and a stride of 30 give 34 instances a call, so 100 instances
        // become calls of 34, 34 and 32.
        const int perCall = rowsPerCall / std::max(1, kind->stride);
        for (int first = 0; first < kind->instances; first += perCall) {
            const int count = std::min(perCall, kind->instances - first);
            // Rounded up to the alignment: after 20 rows with an alignment of 16, the next call
            // starts at row 32, and PadTo fills the 12 between.
            const size_t at = (staging.Size() + alignment - 1) / alignment * alignment;
            PadTo(at);
            calls.Add({kind, at * sizeof(Vec4), count});
            const auto stride = static_cast<size_t>(kind->stride);
            staging.Add(kind->rows.Items().subspan(first * stride, count * stride));
        }
    }
    // Nothing is begun on the stream then; EndFrame makes the same test, so that Begin and End
    // stay paired.
    if (calls.Size() == 0) return;

    // Each call binds a whole block's worth, so the last needs room after it.
    PadTo(calls.Items().back().offset / sizeof(Vec4) + static_cast<size_t>(rowsPerCall));
    stream.Begin(staging.Items().size_bytes());
    const size_t start = stream.Write(std::span<const Vec4>(staging.Items()));
    // The offsets counted from the start of staging until now; here they become places in the
    // stream's buffer.
    for (Call& call : calls.Items()) call.offset += start;
}

// Leaves the calls as they are, so one Upload can serve several draws. Without worldToMask every
// point gets the place (0, 0) in the mask.
DrawStats MovingModels::Draw(const Mat4& viewProjection, const Vec4* worldToMask) {
    DrawStats stats;
    if (calls.Size() == 0) return stats;
    program.Use();
    glUniformMatrix4fv(program.Uniform("matrix"), 1, GL_FALSE, &viewProjection[0][0]);
    const Vec4 toMask = worldToMask ? *worldToMask : Vec4(0);
    glUniform4fv(program.Uniform("worldToMask"), 1, &toMask[0]);
    const GLint stride = program.Uniform("stride");
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    for (const Call& call : calls.Items()) {
        call.kind->array.Bind();
        glBindBufferRange(GL_UNIFORM_BUFFER, 0, stream.Buffer().Id(), static_cast<GLintptr>(call.offset),
                          static_cast<GLsizeiptr>(rowsPerCall * sizeof(Vec4)));
        glUniform1i(stride, call.kind->stride);
        glDrawElementsInstanced(GL_TRIANGLES, call.kind->triangles * 3, call.kind->cornerType, nullptr, call.instances);
        // Counts whole instances, with their hidden patches.
        stats += {1, call.kind->triangles * call.instances};
    }
    // Culling off and counter-clockwise fronts are GL's defaults, put back for whatever draws
    // next.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    return stats;
}

void MovingModels::EndFrame() {
    if (calls.Size() > 0) stream.End();
}

}  // namespace wardsim
