/*
 * Exercises the registries that are reached through static calls: pools, cameras, items, floating
 * texts and particle effects. A test adds the component to an object, fills its public lists by
 * hand, calls Initialise where it is needed, and then works through the static functions, so the
 * component has to be in place before the first static call. Errors provoked on purpose are
 * counted by TakeErrors, which starts again from zero after it has been read.
 */
#include "core/CameraController.h"
#include "core/FloatingTextBehaviours.h"
#include "core/FloatingTextController.h"
#include "core/ItemController.h"
#include "core/ItemIndicatorBehaviour.h"
#include "core/ParticlesController.h"
#include "core/PoolManager.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "scenes/Databases.h"
#include "scenes/templates/Indicators.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

class RegistriesTest : public AppTest {
protected:
    Object& game = Object::Create("Game");
};

TEST_F(RegistriesTest, PoolsAreFoundOnFirstUseAndNamesAreUnique) {
    const Template crate{"Crate", [](Object& object) { object.Add<Text>(); }};
    game.Add<PoolManager>().poolsList = {{.source = crate, .initialSize = 2}};
    // Filling poolsList creates nothing yet. The lookup by name that follows is what builds the
    // pool.
    EXPECT_FALSE(PoolManager::PoolExists("Crate"));

    Pool* pool = PoolManager::GetPoolByName("Crate");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(PoolManager::GetGenericPool<Text>("Crate"), pool);
    // The typed lookup also checks the component: a crate carries a Text and no Camera, so the
    // same name gives null here.
    EXPECT_EQ(PoolManager::GetGenericPool<Camera>("Crate"), nullptr);
    EXPECT_EQ(&PoolManager::AddPool({.source = crate, .initialSize = 5}), pool);
    EXPECT_EQ(TakeErrors(), 1);
    // The second AddPool hands back the existing pool and reports an error. Its initialSize of 5
    // is ignored, so the two crates of the first entry remain the total.
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 2);
}

TEST_F(RegistriesTest, TheEnabledCameraDrivesTheViewOnceThereIsATarget) {
    Object& object = Build([](Object& camera) {
        camera.Add<Camera>();
        auto& controller = camera.Add<CameraController>();
        controller.cameraBrain = camera.Add<CameraBrain>();
        controller.virtualCamerasContainer = Object::Create("Cameras");
        // Entrance is left out on purpose: enabling it further down has to throw.
        for (const CameraType type : {CameraType::Start, CameraType::Main}) {
            controller.virtualCameras.push_back(
                {type, controller.virtualCamerasContainer->AddChild("Camera").Add<VirtualCamera>()});
        }
    });
    const auto& brain = object.Get<CameraBrain>();
    VirtualCamera& main = *CameraController::GetCamera(CameraType::Main).virtualCamera;
    CameraController::EnableCamera(CameraType::Main);
    Step();
    // Enabling a camera before there is a target must leave the brain without a live camera, even
    // after a frame.
    EXPECT_EQ(brain.LiveCamera(), nullptr);

    CameraController::SetMainTarget(game);
    EXPECT_THROW(CameraController::EnableCamera(CameraType::Entrance), std::logic_error);
    Step();
    EXPECT_EQ(brain.LiveCamera(), &main);
    // The target is handed to the registered cameras whether enabled or not: Start was never
    // enabled and follows it too.
    EXPECT_EQ(CameraController::GetCamera(CameraType::Start).virtualCamera->follow, &game);

    // The value 7 is a marker. Enabling the camera that is already enabled must not assign
    // priorities again, or the marker would be lost.
    main.priority = 7;
    CameraController::EnableCamera(CameraType::Main);
    EXPECT_EQ(main.priority, 7);
}

TEST_F(RegistriesTest, TheFirstItemOfATypeWinsAndABubbleCountsFromTwo) {
    auto& items = game.Add<ItemController>();
    // The second entry repeats the type with a default reward, so reading back 1 proves that the
    // first entry was kept.
    items.itemsDatabase = {{.itemType = Item::Type::MRI, .rewardAmount = 1}, {.itemType = Item::Type::MRI}};
    items.indicatorObject = OrderBubbleTemplate();
    items.Initialise();
    EXPECT_EQ(ItemController::GetItem(Item::Type::MRI)->rewardAmount, 1);
    EXPECT_EQ(ItemController::GetItem(Item::Type::Xray), nullptr);
    // One error is for the repeated type and one for the lookup of Xray, which was not registered.
    EXPECT_EQ(TakeErrors(), 2);

    for (const int quantity : {1, 2}) {
        ItemIndicatorBehaviour& bubble = ItemController::SpawnIndicator({}, Item::Type::MRI, quantity);
        // A single item shows no number; the quantity label appears from two upwards.
        EXPECT_EQ(bubble.orderQuantity->IsLive(), quantity == 2);
        bubble.Disable();
    }
}

TEST_F(RegistriesTest, AFloatingTextTravelsAndIsReusedAtItsOwnSize) {
    auto& texts = game.Add<FloatingTextController>();
    texts.floatingTextCases = {{FloatingTextStyle::Money, MoneyFloatingTextTemplate()}};
    texts.Initialise();
    // Max has no case in the list, so the spawn gives null instead of a text.
    EXPECT_EQ(FloatingTextController::SpawnFloatingText(FloatingTextStyle::Max, "MAX", {}), nullptr);

    const auto* first = FloatingTextController::SpawnFloatingText(FloatingTextStyle::Money, "+5", {1, 2, 3});
    RunFor(first->time + 0.1f);
    EXPECT_FALSE(first->IsLive());
    // The text ends its flight at the place where it was spawned plus its whole offset.
    EXPECT_EQ(first->Position(), Vec3(1, 2, 3) + first->offset);
    const Vec3 scale = first->GetObject().LocalScale();

    // The same pointer shows that the pool handed out the finished text again. The scale is
    // compared after a second flight because a size that was multiplied at each spawn would drift.
    EXPECT_EQ(FloatingTextController::SpawnFloatingText(FloatingTextStyle::Money, "+6", {}), first);
    RunFor(first->time + 0.1f);
    EXPECT_EQ(first->GetObject().LocalScale(), scale);
}

TEST_F(RegistriesTest, EffectsGoBackToTheirPoolWhenTheyEndOrLoseTheirTarget) {
    auto& particles = game.Add<ParticlesController>();
    particles.particles = LoadParticles();
    particles.Initialise();
    EXPECT_EQ(ParticlesController::RegisterParticle(particles.particles[0]), -1);
    // An unknown name still gives a case on which calls can be chained; it converts to false.
    EXPECT_FALSE(ParticlesController::PlayParticle("Fireworks").SetPosition({}));
    EXPECT_EQ(TakeErrors(), 2);

    // This effect does not end by itself within the test, so whatever stops it must be the
    // duration or the lost target.
    ParticlesController::RegisterParticle(
        {"Endless", {"Endless", [](Object& object) { object.Add<ParticleSystem>("walkTrail"); }}});
    const ParticleCase confetti = ParticlesController::PlayParticle("Table Confetti");
    const ParticleCase endless = ParticlesController::PlayParticle("Endless");
    ParticlesController::PlayParticle("Endless").SetDuration(0);
    Object& target = Object::Create("Target");
    ParticlesController::PlayParticle("Endless").SetTarget(target, {});
    target.Destroy();
    RunFor(6);
    // Four effects were played. The confetti ran out, one was given no duration and one lost its
    // target, which leaves the plain endless one.
    EXPECT_EQ(ParticlesController::ActiveCount(), 1U);
    EXPECT_TRUE(endless);

    const ParticleCase reused = ParticlesController::PlayParticle("Table Confetti");
    // The old handle belongs to a play that has ended. Using it must not stop the later play of
    // the same effect.
    confetti.ForceDisable();
    EXPECT_FALSE(reused.IsForceDisabledRequired());
}

}  // namespace
}  // namespace wardsim
