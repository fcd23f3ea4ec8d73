#include "platform/render/Camera.h"

#include "platform/render/CameraBrain.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

using CameraTest = AppTest;

TEST_F(CameraTest, ScreenPointsRaysAndTheProjectionAgree) {
    auto& camera = Object::Create("Camera").Add<Camera>();
    camera.GetObject().SetPose({5, 60, -50}, Euler(50, 10, 0));
    const Vec3 point{20, 1, 12};

    const Vec3 screen = camera.WorldToScreen(point);
    EXPECT_GT(screen.x, 270);
    EXPECT_GT(screen.y, 480);
    const Ray ray = camera.ScreenToRay(screen);
    EXPECT_LT(glm::distance(ray.direction, glm::normalize(point - ray.origin)), 1e-4f);
    const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
    EXPECT_LT(glm::distance(Vec2(clip) / clip.w * 0.5f + 0.5f, Vec2(camera.WorldToViewport(point))), 1e-4f);
    EXPECT_LT(camera.WorldToScreen({5, 100, -90}).z, 0);
}

TEST_F(CameraTest, TheBrainCutsAtFirstAndThenBlendsWithoutAJump) {
    const auto addView = [](Vec3 target, int priority) -> VirtualCamera& {
        auto& view = Object::Create("View").Add<VirtualCamera>();
        view.follow = view.lookAt = Object::Create("Target");
        view.follow->SetPosition(target);
        view.priority = priority;
        return view;
    };
    VirtualCamera& home = addView({0, 0, 0}, 100);
    VirtualCamera& away = addView({100, 0, 0}, 0);
    auto& camera = Object::Create("Camera").Add<Camera>();
    camera.GetObject().Add<CameraBrain>();
    const auto offCentre = [&](const VirtualCamera& view) {
        return glm::distance(Vec2(camera.WorldToViewport(view.follow->Position())), Vec2(0.5f));
    };

    Step();
    EXPECT_LT(offCentre(home), 1e-4f);

    away.priority = 200;
    RunFor(0.5f);
    EXPECT_NEAR(camera.Position().x, 50, 3);
    const Vec3 interruptedAt = camera.Position();
    away.priority = 0;
    Step();
    EXPECT_LT(glm::distance(camera.Position(), interruptedAt), 1);
    RunFor(1);
    EXPECT_LT(offCentre(home), 1e-4f);
}

}  // namespace
}  // namespace wardsim
