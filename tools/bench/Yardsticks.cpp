#include "bench/Yardsticks.h"

#include <SDL.h>
#include <recastnavigation/DetourCrowd.h>

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "bench/Meters.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/Renderer.h"

namespace wardsim::bench {
namespace {

constexpr int kCrowdSize = 100;
constexpr float kFrameTime = 1.0f / 60;
constexpr float kArrivedWithin = 3;
constexpr int kSettlingUpdates = 300;  // until all have their paths

// A patient's size and pace, with the ranges that Detour's documentation advises for them.
constexpr dtCrowdAgentParams kAgent{
    .radius = 1,
    .height = 6,
    .maxAcceleration = 30,
    .maxSpeed = 8,
    .collisionQueryRange = 12,
    .pathOptimizationRange = 30,
    .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE,
};

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 paint;
out mediump vec4 color;
void main() {
    color = paint;
    gl_Position = position;
})";

constexpr const char* kFragmentShader = R"(
in mediump vec4 color;
out lowp vec4 result;
void main() { result = color; })";

struct GridPoint {
    Vec3 position;
    uint32_t color;
};

template <class T>
void Upload(const Gl::Buffer& buffer, GLenum target, const std::vector<T>& items) {
    buffer.Bind(target);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

}  // namespace

CrowdYardstick::CrowdYardstick(std::span<const Vec3> places) : places(places), crowd(std::make_unique<dtCrowd>()) {
    if (!crowd->init(kCrowdSize, kAgent.radius, NavMesh::Native())) throw std::runtime_error("Detour refused the mesh");
    for (int i = 0; i < kCrowdSize; i++) crowd->addAgent(glm::value_ptr(random.Pick(places)), &kAgent);
    UpdateMs(kSettlingUpdates);
}

CrowdYardstick::~CrowdYardstick() = default;

double CrowdYardstick::UpdateMs(int updates) {
    double total = 0;
    for (int i = 0; i < updates; i++) {
        SendOnArrivals();
        total += Timed(ThreadMs, [&] { crowd->update(kFrameTime, nullptr); });
    }
    return total / updates;
}

void CrowdYardstick::SendOnArrivals() {
    for (int i = 0; i < kCrowdSize; i++) {
        const dtCrowdAgent& agent = *crowd->getAgent(i);
        const bool hasTarget = agent.targetState > DT_CROWDAGENT_TARGET_FAILED;
        if (hasTarget && glm::distance(glm::make_vec3(agent.npos), glm::make_vec3(agent.targetPos)) > kArrivedWithin) {
            continue;
        }
        dtPolyRef polygon = 0;
        Vec3 target;
        crowd->getNavMeshQuery()->findNearestPoly(glm::value_ptr(random.Pick(places)), crowd->getQueryHalfExtents(),
                                                  crowd->getFilter(0), &polygon, glm::value_ptr(target));
        crowd->requestMoveTarget(i, polygon, glm::value_ptr(target));
    }
}

FillYardstick::FillYardstick(glm::ivec2 size)
    : size(size), program(kVertexShader, kFragmentShader), scene(Gl::Target::Kind::Scene) {}

void FillYardstick::SetTriangles(int triangles) {
    const double cells = triangles / 2.0;
    const int columns = std::max(1, static_cast<int>(std::lround(std::sqrt(cells * size.x / size.y))));
    const int rows = std::max(1, static_cast<int>(std::lround(cells / columns)));
    Random random(1);
    std::vector<GridPoint> points;
    std::vector<uint32_t> indices;
    for (int y = 0; y <= rows; y++) {
        for (int x = 0; x <= columns; x++) {
            const uint32_t here = points.size(), below = here - columns - 1;
            if (x > 0 && y > 0) indices.insert(indices.end(), {below - 1, below, here, below - 1, here, here - 1});
            points.push_back({Vec3(Vec2(x, y) / Vec2(columns, rows) * 2.0f - 1.0f, 0), random.Next()});
        }
    }
    indexCount = static_cast<int>(indices.size());

    array.Bind();
    Upload(vertexBuffer, GL_ARRAY_BUFFER, points);
    Upload(indexBuffer, GL_ELEMENT_ARRAY_BUFFER, indices);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GridPoint), nullptr);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GridPoint), Gl::Offset(sizeof(Vec3)));
    glBindVertexArray(0);
}

void FillYardstick::Draw() {
    scene.Bind(size);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    program.Use();
    array.Bind();
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("the driver cannot resolve straight into the window");
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
    glFinish();
}

}  // namespace wardsim::bench
