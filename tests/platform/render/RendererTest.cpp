#include "platform/host/Screenshot.h"
#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

constexpr Vec3 kFloor{0, Renderer::kFloorHeight, 0};

// A white floor, seen from straight above.
class RendererTest : public AppTest {
protected:
    RendererTest() {
        App::GetDevice().screenSize = {200, 200};
        Object::Create("Camera").Add<Camera>().GetObject().SetPose({0, 60, 0}, Euler(90, 0, 0));
        Model::Attach(Object::Create("Floor"), ModelBuilder().Plane(kFloor, {100, 100}, kWhite).Build());
    }

    static Model& AddSlab(Vec3 at) {
        Object& object = Object::Create("Slab");
        object.SetPosition(kFloor + at);
        return Model::Attach(object, ModelBuilder().Box({}, {4, 1, 4}, "$paint").Slot("paint", kBlack).Build());
    }

    int GreenAt(Vec3 onFloor) {
        const Picture picture = screenshot.Take();
        const glm::ivec2 pixel = Camera::Main()->WorldToScreen(kFloor + onFloor);
        return static_cast<int>(picture.pixels.at((picture.height - 1 - pixel.y) * picture.width + pixel.x) >> 8 & 255);
    }

    void DrawUntilMerged() {
        for (int i = 0; i < 30; i++) screenshot.Draw();
    }

    Screenshot screenshot;
};

TEST_F(RendererTest, ShadowsFallAwayFromTheSunOnceAndCanBeSwitchedOff) {
    const Vec3 inShadow{5, 0, 4};
    AddSlab({0, 10, 0});
    const int shaded = GreenAt(inShadow);
    EXPECT_LT(shaded, 220);
    EXPECT_GT(GreenAt(-inShadow), 250);

    AddSlab({0, 9, 0});
    EXPECT_EQ(GreenAt(inShadow), shaded);

    App::GetDevice().shadows = false;
    App::GetDevice().resolution = {100, 100};
    EXPECT_GT(GreenAt(inShadow), 250);
    EXPECT_LT(GreenAt({}), 20);
}

TEST_F(RendererTest, MergedSceneryStillChanges) {
    Model& slab = AddSlab({0, 1, 0});
    const Picture streamed = screenshot.Take();
    DrawUntilMerged();
    EXPECT_TRUE(screenshot.Take().pixels == streamed.pixels);

    slab.SetSlot("paint", {0, 0.5f, 0});
    DrawUntilMerged();
    EXPECT_NEAR(GreenAt({}), 128, 6);

    slab.GetObject().SetPosition(kFloor + Vec3(10, 1, 0));
    EXPECT_GT(GreenAt({}), 250);
    DrawUntilMerged();
    EXPECT_NEAR(GreenAt({10, 0, 0}), 128, 6);

    slab.SetEnabled(false);
    EXPECT_GT(GreenAt({10, 0, 0}), 250);
}

TEST_F(RendererTest, ABurstIsBornOnceEvenIfItsFirstFramesWereNotDrawn) {
    const int empty = screenshot.Draw().triangles;
    auto& confetti = Object::Create("Confetti").Add<ParticleSystem>("Table Confetti");
    confetti.Play();
    Step(5);
    const int inFlight = screenshot.Draw().triangles;
    EXPECT_GT(inFlight, empty);
    Step();
    EXPECT_EQ(screenshot.Draw().triangles, inFlight);

    confetti.SetActive(false);
    EXPECT_EQ(screenshot.Draw().triangles, empty);
}

TEST_F(RendererTest, WhatIsOutOfViewCostsNoTrianglesAndACrowdNoCalls) {
    AddSlab({0, 1, 0});
    const DrawStats one = screenshot.Draw();
    AddSlab({80, 1, 0});
    EXPECT_EQ(screenshot.Draw().triangles, one.triangles);
    for (int i = 0; i < 100; i++) AddSlab({0, 1, 0});
    EXPECT_EQ(screenshot.Draw().drawCalls, one.drawCalls);
}

}  // namespace
}  // namespace wardsim
