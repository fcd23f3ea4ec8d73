#include "scenes/level/LevelScene.h"

#include "interface/tutorial/LevelTutorialBehaviour.h"
#include "operations/stations/DispenserBuilding.h"
#include "operations/stations/RoomBehaviour.h"
#include "operations/stations/RoomZoneBehaviour.h"
#include "operations/stations/ServiceBehavior.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "platform/base/Assets.h"
#include "platform/render/Renderer.h"
#include "scenes/level/LevelDescription.h"
#include "scenes/level/LevelParts.h"
#include "scenes/templates/Pickups.h"
#include "world/Level.h"
#include "world/LevelUpManager.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

LevelUpManager& AddStars(Object& object, const Economy& economy) {
    auto& stars = object.Add<LevelUpManager>();
    stars.levelInfos.emplace_back();  // there is no level 0
    for (const Economy::LevelRow& row : economy.levels) {
        LevelInfos& infos = stars.levelInfos.emplace_back();
        infos.requiredStarsToComplete = row.stars;
        infos.rewardAmount = row.reward;
        infos.hasPopup = row.reward > 0;
        for (const Item::Type treatment : row.shows) {
            infos.newUnlockSprites.emplace_back("model/chair" + std::string(Item::TypeName(treatment)));
        }
    }
    return stars;
}

LevelTutorialBehaviour& AddTutorial(Object& object, const Level& level) {
    const Zone& lobby = *level.zones[0];
    auto& tutorial = object.Add<LevelTutorialBehaviour>();
    tutorial.shopEntrance = level.shopEntrance;
    tutorial.initialZone = level.zones[0];
    tutorial.firstZone = level.zones[level.progression.tutorialRoom];
    tutorial.secondZone = level.zones[level.progression.firstForSale];
    tutorial.counter = lobby.Counter();
    tutorial.dispenserArea = lobby.AllDispensers();
    tutorial.machine = lobby.GetDispenser(Item::Type::PickClothes);
    tutorial.hanger = lobby.GetDispenser(Item::Type::HangedRobe);
    tutorial.firstRoom = lobby.RoomZones()->roomBehaviours[0];
    tutorial.firstChair = level.zones[level.progression.tutorialRoom]->ServiceArea()->serviceChairBehaviours[0];
    tutorial.shop = lobby.Shop();
    return tutorial;
}

void BuildLevel(const LevelDescription& description, Object& root) {
    const FloorPlan& plan = description.plan;
    const Economy& economy = description.economy;
    auto& level = root.Add<Level>();
    level.progression = description.progression;
    const LevelSite site{plan, economy, level, root.AddChild("Ground", kUp * Renderer::kFloorHeight)};

    BuildStreet(site);
    BuildTraffic(site);
    BuildAmbulance(site);
    Object& scenery = BuildBuilding(site);
    BuildLobby(site, scenery);
    BuildWards(site, scenery);

    level.levelUpManager = AddStars(root.AddChild("Stars"), economy);
    level.levelTutorialBehaviour = AddTutorial(root.AddChild("Tutorial"), level);
    AddPickupSpawners(root);
}

}  // namespace

Template LevelScene() {
    return {kLevelScene,
            [](Object& root) { BuildLevel(LevelDescription::Read(LevelDescription::Files::FromAssets()), root); }};
}

Template LevelScene(const LevelDescription::Files& files) {
    return {kLevelScene, [files](Object& root) { BuildLevel(LevelDescription::Read(files), root); }};
}

}  // namespace wardsim
