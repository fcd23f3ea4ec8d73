#pragma once

namespace wardsim {

class LevelController;
class Object;

// Adds the controller to the game scene, with its levels and all its templates.
LevelController& AddLevelController(Object& object);

}  // namespace wardsim
