#pragma once

#include "core/CameraController.h"

namespace wardsim {

// Holds the player and looks at a target for a while: the arrival of a VIP, a zone's doors, a new nurse, what the
// tutorial points out. Focuses may overlap: each gives back the main camera and frees the player on a timer of its
// own, which is started before anything that could fail.
void FocusCamera(const Component& owner, Object& target, float seconds, CameraType camera = CameraType::Tutorial);

}  // namespace wardsim
