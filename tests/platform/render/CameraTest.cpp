#include "platform/render/Camera.h"

#include <array>

#include "platform/host/App.h"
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

// What stands at the top and at the foot of a 9:16 picture stands at the top and foot of a taller phone's safe area:
// it sees no strip of the rooms beyond, nor of the street behind the doctor, and its top margin is a strip more of
// what lies beyond. The sides are what it gives up.
TEST_F(CameraTest, ATallPhoneSeesInItsSafeAreaWhatANineBySixteenOneSees) {
    auto& camera = Object::Create("Camera").Add<Camera>();
    camera.GetObject().SetPose({0, 60, -50}, Euler(50, 0, 0));
    const auto floorAt = [&](Vec2 pixel) {
        const Ray ray = camera.ScreenToRay(pixel);
        return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    };
    const auto edges = [&] {
        const Rect safe = App::GetDevice().SafeArea();
        const float middle = safe.Centre().x;
        return std::array{floorAt({middle, safe.max.y}), floorAt({middle, safe.min.y}), floorAt({safe.max.x, 0})};
    };

    App::GetDevice().screenSize = {540, 960};
    const auto [top, foot, side] = edges();
    for (const Vec2& tall : {Vec2(1080, 2340), Vec2(720, 1600)}) {
        SCOPED_TRACE(tall.y);
        App::GetDevice().screenSize = tall;
        ASSERT_LT(App::GetDevice().SafeArea().max.y, tall.y);
        const auto [tallTop, tallFoot, tallSide] = edges();
        EXPECT_LT(glm::distance(tallTop, top), 0.01f);
        EXPECT_LT(glm::distance(tallFoot, foot), 0.01f);
        EXPECT_LT(tallSide.x, side.x * 0.9f);
        EXPECT_GT(floorAt({tall.x / 2, tall.y}).z, top.z + 1);
        const Vec3 seen = camera.WorldToScreen(top);
        EXPECT_NEAR(seen.y, App::GetDevice().SafeArea().max.y, 0.1f);
        EXPECT_LT(glm::distance(camera.ScreenToRay(seen).direction, glm::normalize(top - camera.Position())), 1e-4f);
        const Vec4 clip = camera.ViewProjection() * Vec4(top, 1);
        EXPECT_LT(glm::distance(Vec2(clip) / clip.w * 0.5f + 0.5f, Vec2(camera.WorldToViewport(top))), 1e-4f);
    }
}

// All that lies between the heights, anywhere in the picture, is inside the planes; the planes are no wider than that,
// so that 16 bits of depth part surfaces a few hundredths apart; a view up to the horizon keeps the far plane.
TEST_F(CameraTest, ThePlanesHugWhatLiesBetweenTheWorldsHeights) {
    auto& camera = Object::Create("Camera").Add<Camera>();
    camera.heights = Vec2(-1, 20);
    const auto depthAt = [&](Vec2 pixel, float level) {
        const Ray ray = camera.ScreenToRay(pixel);
        const Vec4 clip =
            camera.ViewProjection() * Vec4(ray.origin + ray.direction * ((level - ray.origin.y) / ray.direction.y), 1);
        return clip.z / clip.w;
    };
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2340), Vec2(960, 540)}) {
        SCOPED_TRACE(screen.x);
        App::GetDevice().screenSize = screen;
        for (const float distance : {75.0f, 90.0f}) {
            camera.GetObject().SetPose(Vec3(0, 1, 0) - Euler(50, 0, 0) * kForward * distance, Euler(50, 0, 0));
            float nearest = 1, farthest = -1;
            for (const float x : {0.0f, 0.5f, 1.0f}) {
                for (const float y : {0.0f, 0.3f, 1.0f}) {
                    for (const float level : {-1.0f, 5.0f, 20.0f}) {
                        const float depth = depthAt(Vec2(x, y) * screen, level);
                        nearest = std::min(nearest, depth), farthest = std::max(farthest, depth);
                    }
                }
            }
            EXPECT_GT(nearest, -1);
            EXPECT_LT(farthest, 1);
            EXPECT_LT(nearest, -0.9f);
            EXPECT_GT(farthest, 0.95f);
        }
    }
    camera.GetObject().SetPose({0, 10, 0}, Euler(10, 0, 0));
    EXPECT_EQ(camera.DepthPlanes().far, camera.farPlane);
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
