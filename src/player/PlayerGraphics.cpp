/*
 * Switches the player's model from one character to the other and carries footstep events from the
 * animation back to the player. Initialise has to come first: it fetches the Animator that
 * BecomeSuperhero and the foot lookups use, and it makes the handler subscribe to clip events.
 * From then on each step event goes through the handler to PlayerBehavior.
 */
#include "player/PlayerGraphics.h"

#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "player/PlayerBehavior.h"

namespace wardsim {
namespace {

const Name kLeftFoot = "footL";
const Name kRightFoot = "footR";
const Name kLeftHand = "handL";
const Name kLeftStep = "LeftStep";
const Name kRightStep = "RightStep";

}  // namespace

void PlayerGraphics::Initialise(PlayerBehavior& player) {
    animator = GetObject().Get<Animator>();
    GetObject().Get<PlayerAnimationHandler>().Initialise(player);
}

// Only the reference to the storage bone changes here; items that already hang under the doctor's
// bone are not moved by this method.
void PlayerGraphics::BecomeSuperhero() {
    storageTransform = superheroStorageTransform;
    walkTrail->SetActive(false);
    doctor->SetActive(false);
    superhero->SetActive(true);
    animator->SetRig(*superhero);
}

void PlayerGraphics::GiveShock(bool state) { wardsim::SetActive(shockInstruments, state); }

// Both lookups come before the first change, so a model without an Animator or a left hand bone is
// logged and left as it was.
void PlayerGraphics::CreateAndInitRequiredObjects() {
    const auto* found = GetObject().Find<Animator>();
    if (!found) {
        Log::Error("Animator component can't be found!");
        return;
    }
    Object* hand = found->FindBone(kLeftHand);
    if (!hand) {
        Log::Error("Avatar is missing or type isn't humanoid!");
        return;
    }
    storageTransform = hand->AddChild("Storage");
    if (!GetObject().Find<PlayerAnimationHandler>()) GetObject().Add<PlayerAnimationHandler>();
}

Object* PlayerGraphics::LeftFoot() const { return animator->FindBone(kLeftFoot); }

Object* PlayerGraphics::RightFoot() const { return animator->FindBone(kRightFoot); }

void PlayerAnimationHandler::Initialise(PlayerBehavior& player) {
    playerBehavior = player;
    GetObject().Get<Animator>().onClipEvent.Add(*this, [this](Name event) {
        if (event == kLeftStep) LeftStepCallback();
        if (event == kRightStep) RightStepCallback();
    });
}

void PlayerAnimationHandler::LeftStepCallback() { playerBehavior->LeftFootParticle(); }

void PlayerAnimationHandler::RightStepCallback() { playerBehavior->RightFootParticle(); }

}  // namespace wardsim
