// The level: the hospital in its street, built from assets/floorplan.json and assets/economy.json.
#pragma once

#include "platform/scene/Template.h"

namespace wardsim {

inline const Name kLevelScene = "Level";

// The level controller loads it on top of the game scene.
Template LevelScene();

}  // namespace wardsim
