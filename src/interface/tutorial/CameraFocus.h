#pragma once

#include "core/CameraController.h"

namespace wardsim {

// Takes the joystick and looks at a target for a while. Focuses may overlap: each gives back the main camera and the
// joystick on a timer of its own, which is started before anything that could fail.
void FocusCamera(const Component& owner, Object& target, float seconds, CameraType camera = CameraType::Tutorial);

}  // namespace wardsim
