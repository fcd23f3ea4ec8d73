#pragma once

namespace wardsim {

class LevelController;
class Object;

inline constexpr const char* kLevelSceneName = "Level";

// Adds the controller to the game scene, with its levels and all its templates.
LevelController& AddLevelController(Object& object);

}  // namespace wardsim
