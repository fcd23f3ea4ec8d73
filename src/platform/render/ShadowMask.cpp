#include "platform/render/ShadowMask.h"

#include "platform/host/App.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace wardsim {
namespace {

// A texel is about as wide as the soft edge of a shadow: the floor's smooth sample of the mask gives that edge.
constexpr float kFinestTexel = 0.4f;  // in units
constexpr float kMostTexels = 100'000;
constexpr int kSizeStep = 32;

Rect FloorInView(const Camera& camera) {
    const Vec2 screen = App::GetDevice().screenSize;
    Rect floor = Rect::Empty();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Ray ray = camera.ScreenToRay(corner * screen);
        const float drop = std::max(0.0f, ray.origin.y - Renderer::kFloorHeight);
        const Vec3 hit =
            ray.origin + ray.direction * std::min(camera.farPlane, drop / std::max(1e-3f, -ray.direction.y));
        floor = floor.With(OnPlan(hit));
    }
    return {floor.min - 1.5f, floor.max + 1.5f};  // for what lies a little lower
}

}  // namespace

Mat4 ShadowMask::Begin(const Camera& camera, bool follows) {
    const Rect floor = FloorInView(camera);
    float texel = kFinestTexel;
    while (floor.Size().x * floor.Size().y > kMostTexels * texel * texel) texel *= 1.25f;

    // Sizes go in steps and shrink late, so that the textures are seldom made again.
    const glm::ivec2 needed = (glm::ivec2(floor.Size() / texel) / kSizeStep + 1) * kSizeStep;
    for (const int axis : {0, 1}) {
        if (needed[axis] > size[axis] || needed[axis] < size[axis] - kSizeStep) size[axis] = needed[axis];
    }

    // Texels keep their place on the floor as the camera moves, or edges would crawl.
    const Vec2 origin = glm::floor(floor.min / texel) * texel;
    const Vec2 scale = 1.0f / (Vec2(size) * texel);
    drawing = 1 - drawing;
    Drawn& next = masks[drawing];
    next.worldToMask = {scale, -origin * scale};
    next.floor = {origin, origin + Vec2(size) * texel};
    next.isDrawn = true;

    const Drawn& last = masks[1 - drawing];
    const bool lastCovers = last.isDrawn && last.floor.Contains(floor.min) && last.floor.Contains(floor.max);
    read = follows && lastCovers ? 1 - drawing : drawing;

    Clear();
    return {Vec4(2 * scale.x, 0, 0, 0), Vec4(0), Vec4(0, 2 * scale.y, 0, 0), Vec4(-2.0f * origin * scale - 1.0f, 0, 1)};
}

Mat4 ShadowMask::BeginEmpty() {
    size = glm::max(size, glm::ivec2(kSizeStep));
    Forget();
    read = drawing;
    Clear();
    return Mat4(1);
}

void ShadowMask::Clear() {
    masks[drawing].target.Bind(size);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendEquation(GL_MAX);
}

void ShadowMask::End() {
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_BLEND);
}

}  // namespace wardsim
