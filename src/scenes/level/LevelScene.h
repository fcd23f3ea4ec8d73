// The level: the hospital in its street, built from assets/floorplan.json, economy.json and progression.json.
#pragma once

#include "platform/scene/Template.h"
#include "scenes/level/LevelDescription.h"

namespace wardsim {

inline const Name kLevelScene = "Level";

// The level controller loads it on top of the game scene.
Template LevelScene();
Template LevelScene(const LevelDescription::Files& files);  // another level, such as a test's

}  // namespace wardsim
