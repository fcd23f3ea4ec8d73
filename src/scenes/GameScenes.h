#pragma once

#include <vector>

#include "platform/scene/Template.h"

namespace wardsim {

// For App::Settings, in build order: the splash, "Init", the game scene and the level.
std::vector<Template> GameScenes();

}  // namespace wardsim
