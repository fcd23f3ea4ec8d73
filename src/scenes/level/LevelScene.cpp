/*
 * Turns a description into a level, piece by piece, through Scenes::Later. The pieces share one
 * LevelWork, which lives until the last closure that holds it is gone. Their order matters: the
 * building sets the scenery that lobby and wards hang their looks on, and the tutorial reads zones
 * that those two have made.
 */
#include "scenes/level/LevelScene.h"

#include <memory>
#include <optional>

#include "interface/tutorial/LevelTutorialBehaviour.h"
#include "operations/stations/DispenserBuilding.h"
#include "operations/stations/RoomBehaviour.h"
#include "operations/stations/RoomZoneBehaviour.h"
#include "operations/stations/ServiceBehavior.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "platform/base/Assets.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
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
    // With entry 0 empty, the first row lands at index 1, so a level's number is its index.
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

// Takes its links from the finished zones by index and item type, so the lobby, the tutorial's
// room and the first room for sale must be in the level's list, and the tutorial's room needs a
// chair.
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

// What the pieces of a level share while it is made.
struct LevelWork {
    LevelDescription description;
    Object& root;
    // Filled in once the Level and the ground exist. It refers to the description above, so a
    // LevelWork must not be copied or moved once this is set.
    std::optional<LevelSite> site;
    Object* scenery = nullptr;
};

// Behind the loading screen, the level is made a few of these pieces a frame. Their shares are about milliseconds.
void BuildLevel(LevelDescription description, Object& root) {
    const auto work = std::make_shared<LevelWork>(std::move(description), root);
    auto& level = root.Add<Level>();
    level.progression = work->description.progression;
    Object& ground = root.AddChild("Ground", kUp * Renderer::kFloorHeight);
    work->site.emplace(work->description.plan, work->description.economy, level, ground);

    Scenes::Later(0.3f, [work] {
        BuildStreet(*work->site);
        BuildTraffic(*work->site);
        BuildAmbulance(*work->site);
    });
    // The scenery is null until this has run, and the next two pieces dereference it.
    Scenes::Later(0.1f, [work] { work->scenery = &BuildBuilding(*work->site); });
    Scenes::Later(3, [work] { BuildLobby(*work->site, *work->scenery); });
    Scenes::Later(3, [work] { BuildWards(*work->site, *work->scenery); });
    Scenes::Later(0.1f, [work, &level] {
        level.levelUpManager = AddStars(work->root.AddChild("Stars"), work->description.economy);
        level.levelTutorialBehaviour = AddTutorial(work->root.AddChild("Tutorial"), level);
        AddPickupSpawners(work->root);
    });
}

}  // namespace

// The files are read when the scene is built, not when the template is made.
Template LevelScene() {
    return {kLevelScene,
            [](Object& root) { BuildLevel(LevelDescription::Read(LevelDescription::Files::FromAssets()), root); }};
}

Template LevelScene(const LevelDescription::Files& files) {
    // The closure keeps its own copy of the files, so the caller's may go out of scope.
    return {kLevelScene, [files](Object& root) { BuildLevel(LevelDescription::Read(files), root); }};
}

}  // namespace wardsim
