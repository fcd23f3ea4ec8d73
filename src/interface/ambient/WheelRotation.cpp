/*
 * Reads the joystick every frame and turns both wheels by an angle that grows with the square of
 * the input.
 */
#include "interface/ambient/WheelRotation.h"

#include "core/UIController.h"
#include "interface/UIGame.h"
#include "player/FloatingJoystick.h"

namespace wardsim {
namespace {

// Compared with a squared length, so the stick must pass about 0.32.
constexpr float kLeastInput = 0.1f;  // squared
constexpr float kDegreesPerFrame = 30;

}  // namespace

void WheelRotation::OnStart() {
    for (Object* wheel : {lWheel, rWheel}) wheel->SetLocalRotation(kNoRotation);
}

void WheelRotation::OnUpdate() {
    const float inputMagnitude = LengthSquared(UIController::GamePage<UIGame>().Joystick()->Input());
    if (inputMagnitude <= kLeastInput) return;
    // An input of length 0.5 gives 0.25 * 30 = 7.5 degrees this frame.
    const Quat turn = Euler(inputMagnitude * kDegreesPerFrame, 0, 0);
    for (Object* wheel : {lWheel, rWheel}) wheel->SetLocalRotation(glm::normalize(wheel->LocalRotation() * turn));
}

}  // namespace wardsim
