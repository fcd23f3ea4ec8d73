/*
 * Builds the player in two parts. BuildPlayer sets up the object that moves, with its behaviour,
 * agent, effects and path line. What is seen of the player is handed over as a second template,
 * whose BuildGraphics makes the doctor, the superhero and the bike side by side and leaves just
 * the doctor showing.
 */
#include "scenes/characters/PlayerTemplate.h"

#include "core/PhysicsHelper.h"
#include "interface/ambient/WheelRotation.h"
#include "interface/tutorial/Pathtracker.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShowsThroughWalls.h"
#include "player/PlayerBehavior.h"
#include "player/PlayerGraphics.h"
#include "scenes/characters/CharacterKit.h"
#include "scenes/templates/Guidance.h"

namespace wardsim {
namespace {

constexpr float kRidingHeight = 0.75f + 0.6f;  // the superhero form and the ride each raise the model

// The name serves for both the child and its model. Calls add to the same list of paddles: the
// doctor's left and right, then the superhero's.
Object& AddForm(PlayerGraphics& graphics, Name name) {
    Object& form = graphics.GetObject().AddChild(name);
    const Model& model = Model::Attach(form, name);
    for (const char* hand : {"handL", "handR"}) {
        Object& paddle = model.Part(hand).AddChild("Shock Paddle");
        // Switched off before the sparks are added, since those play as soon as they are enabled
        // and should wait until the paddle is shown.
        paddle.SetActive(false);
        Model::Attach(paddle, "shockPaddle");
        AddEffect(paddle, "paddleSparks", {0, -0.7f, 0}, /*playOnEnable=*/true);
        graphics.shockInstruments.emplace_back(paddle);
    }
    return form;
}

void BuildGraphics(Object& object) {
    auto& graphics = object.Add<PlayerGraphics>();
    graphics.doctor = AddForm(graphics, "doctor");
    graphics.doctorStorageTransform = AddStackHolder(*graphics.doctor);
    // Starts as the doctor's holder, to match the form that is showing.
    graphics.storageTransform = graphics.doctorStorageTransform;

    graphics.superhero = AddForm(graphics, "superhero");
    graphics.superheroStorageTransform = AddStackHolder(*graphics.superhero);
    graphics.superhero->SetActive(false);

    // Lies 0.75 + 0.6 = 1.35 below the graphics, so that the wheels are back on the ground once
    // both have raised the model.
    Object& bike = object.AddChild("Speed Bike", {0, -kRidingHeight, 0});
    bike.SetActive(false);
    const Model& bikeModel = Model::Attach(bike, "speedBike");
    auto& wheels = bike.Add<WheelRotation>();
    wheels.lWheel = bikeModel.Part("frontWheel");
    wheels.rWheel = bikeModel.Part("rearWheel");
    AddEffect(bike, "bikeExhaust", {0, 1.4f, -2.7f}, /*playOnEnable=*/true);
    graphics.speedBike = bike;

    graphics.walkTrail = AddEffect(object, "walkTrail", {}, /*playOnEnable=*/true).GetObject();
    graphics.walkTrail->SetActive(false);

    // Sits on the graphics object and not on a form, so one animator can serve both. Its rig
    // starts as the doctor, who must have been built by now.
    AddCharacterAnimator(object, "player").SetRig(*graphics.doctor);
    object.Add<PlayerAnimationHandler>();
}

void BuildPlayer(Object& object) {
    auto& player = object.Add<PlayerBehavior>();
    object.Add<ShowsThroughWalls>();
    Model::Attach(object.AddChild("Ground Spot"), "groundSpot").castsShadow = false;
    player.agent = MakeWalker(object, PhysicsHelper::kTagPlayer);
    // Passed on as a template: BuildGraphics does not run here but when an object is made from it.
    player.playerGraphicsPrefab = {"Player Graphics", BuildGraphics};
    // This effect and the two after it do not play on enable, so they stay quiet until started.
    player.moneyParticleSystem = AddEffect(object, "playerPaying", {0, 4.5f, 0});
    player.moneyPickUpParticleSystem = AddEffect(object, "playerCollecting", {0, 3.5f, 0});
    player.stepParticleSystem = AddEffect(object, "stepDust");
    player.pathtracker = AddPathLine(object);
}

}  // namespace

Template PlayerTemplate() { return {"Player", BuildPlayer}; }

}  // namespace wardsim
