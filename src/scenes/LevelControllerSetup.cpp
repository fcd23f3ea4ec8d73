#include "scenes/LevelControllerSetup.h"

#include "operations/patients/AnimalsDatabase.h"
#include "platform/scene/Scenes.h"
#include "scenes/characters/PatientTemplates.h"
#include "scenes/characters/PlayerTemplate.h"
#include "scenes/characters/StaffTemplates.h"
#include "scenes/level/LevelScene.h"
#include "scenes/templates/Indicators.h"
#include "scenes/templates/Pads.h"
#include "world/LevelController.h"

namespace wardsim {
namespace {
constexpr float kLevelShare = 1;  // of the level's builder, before its pieces
}  // namespace

// The main page has its own video button and claim panel, so those two pools need no template.
LevelController& AddLevelController(Object& object) {
    auto& controller = object.Add<LevelController>();
    controller.levelsDatabase.levels = {{0, kLevelScene}};
    // The controller asks for its level as it starts: a loading screen may make it with the game scene.
    Scenes::Prepare(kLevelScene, kLevelShare);
    controller.animalsDatabase = std::make_shared<AnimalsDatabase>(BuildAnimalsDatabase());
    for (int kind = 0; kind < kPadKindCount; kind++) {
        controller.padTemplates[kind] = PurchasePadTemplate(static_cast<PadKind>(kind));
    }
    controller.purchaseAreaAdTriggerObject = PurchaseAdTriggerTemplate();
    controller.playerPrefabObject = PlayerTemplate();
    controller.nursePrefabObject = NurseTemplate();
    controller.shopKeeperPrefab = ShopKeeperTemplate();
    controller.waitingIndicatorObject = FillBarTemplate();
    return controller;
}

}  // namespace wardsim
