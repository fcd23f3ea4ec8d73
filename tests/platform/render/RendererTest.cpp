#include <algorithm>
#include <vector>

#include "platform/host/Screenshot.h"
#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShadowCasting.h"
#include "platform/render/ShadowMask.h"
#include "platform/render/ShowsThroughWalls.h"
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

    static Model& AddSlab(Vec3 at, Color color = kBlack, Object* parent = nullptr) {
        Object& object = parent ? parent->AddChild("Slab") : Object::Create("Slab");
        object.SetPosition(kFloor + at);
        return Model::Attach(object, ModelBuilder().Box({}, {4, 1, 4}, "$paint").Slot("paint", color).Build());
    }

    // The red, green and blue of the pixel that shows a place.
    glm::ivec3 ColorAt(Vec3 onFloor) {
        const Picture picture = screenshot.Take();
        const glm::ivec2 pixel = Camera::Main()->WorldToScreen(kFloor + onFloor);
        const uint32_t packed = picture.pixels.at((picture.height - 1 - pixel.y) * picture.width + pixel.x);
        return {packed & 255, packed >> 8 & 255, packed >> 16 & 255};
    }
    int GreenAt(Vec3 onFloor) { return ColorAt(onFloor).g; }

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

// Out of a shadow's middle, across its outline, the floor lightens over a soft edge of a little under a unit.
TEST_F(RendererTest, TheSunsShadowFadesOutOverItsEdge) {
    AddSlab({0, 10, 0});
    const Vec3 middle = ShadowCasting::OnFloor(kFloor + Vec3(0, 10, 0)) - kFloor;
    const int shaded = GreenAt(middle);
    std::vector<int> across;
    for (float out = 0; out < 6; out += 0.1f) across.push_back(GreenAt(middle + Vec3(out, 0, 0)));
    EXPECT_LT(shaded, 220);
    EXPECT_TRUE(std::ranges::is_sorted(across));
    EXPECT_GT(across.back(), 250);
    const auto between = std::ranges::count_if(across, [&](int g) { return g > shaded + 4 && g < 250; });
    EXPECT_GE(between, 6);
    EXPECT_LE(between, 12);
}

// Towards the sun, where no shadow of the sun's falls, a slab on the floor darkens it round its edges and corners,
// less with each step out, and not at all beyond its rim.
TEST_F(RendererTest, WhatStandsOnTheFloorDarkensItSoftlyAllRound) {
    AddSlab({0, 0.5f, 0});
    // Out from a side, and from a corner, where both sides' fades meet and it thins sooner.
    for (const Vec3& out : {Vec3(-1, 0, 0), Vec3(0, 0, -1), Vec3(-0.5f, 0, -0.5f)}) {
        const Vec3 edge = out * 2.0f / std::max(-out.x, -out.z);
        const int near = GreenAt(edge + out * 0.2f), further = GreenAt(edge + out * 0.6f);
        EXPECT_LT(near, 240) << out.x << ", " << out.z;
        EXPECT_LT(near, further);
        EXPECT_LT(further, 254);
        EXPECT_GT(GreenAt(edge + out * 1.6f), 253);
    }
}

// A black slab turned on a white floor, with no shadow: each pixel is one or the other, but for those on its edges.
TEST_F(RendererTest, EdgesAreSmoothedAndWhatIsFlatIsLeftAsItIs) {
    App::GetDevice().shadows = false;
    AddSlab({0, 1, 0}).GetObject().SetLocalEuler({0, 30, 0});
    const Picture picture = screenshot.Take();
    int between = 0;
    for (const uint32_t pixel : picture.pixels) {
        const uint32_t green = pixel >> 8 & 255;
        between += green > 40 && green < 215 ? 1 : 0;
    }
    EXPECT_GT(between, 40);  // the slab's outline is some 80 pixels long
    EXPECT_LT(between, 400);
    EXPECT_LT(GreenAt({}), 10);
    EXPECT_GT(GreenAt({6, 0, 6}), 250);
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

// A figure of three limbs in three colours, one of them turned inside out, is drawn the same while it moves, placed by
// the GPU from its palette, as once it has stood still long enough to be merged.
TEST_F(RendererTest, LimbsInMotionAreDrawnWhereAndAsTheyStandStill) {
    ModelData data = *ModelBuilder().Box({}, {4, 1, 4}, Color{0, 0.6f, 0.2f}).Build();
    const auto limb = [&](Name name, Vec3 at, Vec3 scale, Color color) {
        ModelPart& part = data.parts.emplace_back();
        part.name = name;
        part.parent = 0;
        part.position = at;
        part.scale = scale;
        part.shapes = ModelBuilder().Box({1, 0, 0}, {3, 2, 2}, Paint(color)).Build()->parts[0].shapes;
    };
    limb("arm", {3, 0.5f, 0}, Vec3(1), {0.8f, 0.1f, 0.1f});
    limb("mirrored", {-3, 0.5f, 0}, {-1, 1, 1}, {0.1f, 0.2f, 0.9f});
    Model& figure = Model::Attach(Object::Create("Figure"), std::make_shared<const ModelData>(data));
    figure.GetObject().SetPosition(kFloor + Vec3(0, 3, 0));
    const auto pose = [&] {
        figure.GetObject().SetLocalEuler({0, 20, 0});
        figure.Part("arm").SetLocalEuler({0, 0, 25});
    };

    pose();
    screenshot.Draw();
    pose();
    const Picture moving = screenshot.Take();
    DrawUntilMerged();
    const Picture still = screenshot.Take();

    int apart = 0;
    int coloured = 0;
    for (size_t i = 0; i < still.pixels.size(); i++) {
        const auto channel = [](uint32_t pixel, int c) { return static_cast<int>(pixel >> (8 * c) & 255); };
        int most = 0;
        for (int c = 0; c < 3; c++)
            most = std::max(most, std::abs(channel(moving.pixels[i], c) - channel(still.pixels[i], c)));
        apart += most > 8 ? 1 : 0;
        coloured += channel(still.pixels[i], 0) > 150 && channel(still.pixels[i], 1) < 100 ? 1 : 0;
    }
    EXPECT_GT(coloured, 50);  // the arm is in view
    EXPECT_LE(apart, 10);
}

// A red wall over half of a black figure, who carries a green box over his other half.
TEST_F(RendererTest, WhatShowsThroughWallsIsASilhouetteOnlyWhereSceneryHidesIt) {
    const Vec3 hidden{0.5f, 0, 0};
    const Vec3 underBox{3.5f, 0, 0};
    Model& wall = AddSlab({-1, 10, 0}, {1, 0, 0});
    Model& figure = AddSlab({2, 1, 0});
    AddSlab({3, 2, 0}, {0, 1, 0}, &figure.GetObject());
    DrawUntilMerged();
    EXPECT_LT(ColorAt(hidden).b, 20);

    figure.GetObject().Add<ShowsThroughWalls>();
    const glm::ivec3 silhouette = ColorAt(hidden);
    EXPECT_GT(silhouette.b, 120);
    EXPECT_LT(silhouette.r, silhouette.b / 2);
    const glm::ivec3 box = ColorAt(underBox);
    EXPECT_GT(box.g, 200);
    EXPECT_LT(box.b, 20);

    // A passer-by, who moves, hides him as anyone else.
    wall.GetObject().SetPosition(kFloor + Vec3(-1.1f, 10, 0));
    EXPECT_LT(ColorAt(hidden).b, 20);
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

// A crowd is many of a few kinds of model.
TEST_F(RendererTest, WhatIsOutOfViewCostsNoTrianglesAndACrowdOfOneKindNoCalls) {
    const auto kind = ModelBuilder().Box({}, {4, 1, 4}, kBlack).Build();
    const auto add = [&](Vec3 at) { Model::Attach(Object::Create("Slab"), kind).GetObject().SetPosition(kFloor + at); };
    add({0, 1, 0});
    const DrawStats one = screenshot.Draw();
    add({80, 1, 0});
    EXPECT_EQ(screenshot.Draw().triangles, one.triangles);
    for (int i = 0; i < 100; i++) add({0, 1, 0});
    EXPECT_EQ(screenshot.Draw().drawCalls, one.drawCalls);
}

// A frame that follows another reads the shade drawn for that one while it covers the floor in view, and its own
// when the view has leapt away, when it does not follow, and when the shade before was forgotten.
TEST_F(RendererTest, AFollowingFrameReadsTheShadowsOfTheOneBeforeWhileTheyCoverTheView) {
    screenshot.Draw();  // for a context
    ShadowMask mask;
    Object& eye = Camera::Main()->GetObject();
    const auto drawn = [&](bool follows) {
        mask.Begin(*Camera::Main(), follows);
        mask.End();
        return mask.WorldToMask();
    };
    const Vec4 first = drawn(true);  // nothing before it
    eye.SetPosition(eye.Position() + Vec3(1, 0, 0));
    EXPECT_EQ(drawn(true), first);
    const Vec4 moved = drawn(false);
    EXPECT_NE(moved, first);
    EXPECT_EQ(drawn(true), moved);

    eye.SetPosition(eye.Position() + Vec3(40, 0, 0));
    const Vec4 leapt = drawn(true);
    EXPECT_NE(leapt, moved);
    mask.Forget();
    eye.SetPosition(eye.Position() + Vec3(1, 0, 0));
    EXPECT_NE(drawn(true), leapt);
}

}  // namespace
}  // namespace wardsim
