/*
 * Bodies of small scene components: the trigger forwards the player's comings and goings to its
 * actions, while the props redraw a line, spin a pop-up or log what befalls them.
 */
#include "interface/ambient/SceneHooks.h"

#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "player/PlayerBehavior.h"

namespace wardsim {
namespace {

constexpr float kTorque = 5;

}  // namespace

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    // Colliders that don't belong to the player are ignored.
    if (PlayerBehavior::Of(other)) onTriggerEnter();
}

void PlayerTrigger::OnTriggerExit(Collider& other) {
    if (PlayerBehavior::Of(other)) onTriggerExit();
}

void DrawLineBetweenCubes::OnUpdate() { lineRenderer->points = {cubeA->Position(), cubeB->Position()}; }

void Movement::OnUpdate() {
    // Speed grows by 5 radians a second each second: 10 after two seconds, about 573 degrees a
    // second.
    angularVelocity += kTorque * Time::Delta();
    const Quat turn = Euler(0, 0, glm::degrees(angularVelocity) * Time::Delta());
    // Normalising stops rounding errors from building up over many small turns.
    popup->SetLocalRotation(glm::normalize(popup->LocalRotation() * turn));
}

void DummyTargetBehaviour::OnCreate() {
    if (!aimTarget) aimTarget = GetObject();
}

void DummyTargetBehaviour::OnFocused() { Log::Trace("Focused"); }
void DummyTargetBehaviour::OnUnfocused() { Log::Trace("Unfocused"); }
void DummyTargetBehaviour::OnSlapped() { Log::Trace("SLAPPED!"); }

}  // namespace wardsim
