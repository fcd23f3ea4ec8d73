/*
 * Puts the templates of the four scenes into one list, with the splash first.
 */
#include "scenes/GameScenes.h"

#include "scenes/GameScene.h"
#include "scenes/InitScene.h"
#include "scenes/SplashScene.h"
#include "scenes/level/LevelScene.h"

namespace wardsim {

std::vector<Template> GameScenes() { return {SplashScene(), InitScene(), GameScene(), LevelScene()}; }

}  // namespace wardsim
