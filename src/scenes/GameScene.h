#pragma once

#include "platform/scene/Template.h"

namespace wardsim {

// The cameras, the interface and the controllers. The level is a scene of its own, loaded on top of this one.
Template GameScene();

}  // namespace wardsim
