/*
 * Builds the game scene in code. The template's callback adds one object for GameController and
 * most of the controllers it refers to, then the cameras, then the interface. BuildControllers
 * adds each controller, stores it in a field of GameController and hands it its database or
 * templates. BuildCameras reads cameras.json and gives CameraController the brain, the container
 * and a list of virtual cameras by type. The interface is built last, and its controller fills the
 * remaining field, uiController.
 */
#include "scenes/GameScene.h"

#include "core/CameraController.h"
#include "core/CurrenciesController.h"
#include "core/FloatingTextController.h"
#include "core/GameController.h"
#include "core/ItemController.h"
#include "core/ParticlesController.h"
#include "core/PoolManager.h"
#include "core/UIController.h"
#include "core/UpgradesController.h"
#include "interface/tutorial/NavigationController.h"
#include "interface/tutorial/TutorialController.h"
#include "platform/base/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "scenes/Databases.h"
#include "scenes/LevelControllerSetup.h"
#include "scenes/interface/Interface.h"
#include "scenes/templates/Guidance.h"
#include "scenes/templates/Indicators.h"
#include "world/LevelController.h"

namespace wardsim {
namespace {

// Adds a child that carries one virtual camera. The list given to AllowOnly holds the same six
// keys that are read below, so a new setting has to be added in both places.
VirtualCamera& AddVirtualCamera(Object& container, Name name, const Data& shared, const Data& own) {
    own.AllowOnly({"pitch", "fieldOfView", "distance", "aim", "damping", "blendTime"});
    // A camera's own value wins, and the shared one fills the gaps: an entry with just a distance
    // keeps that distance and takes its pitch, field of view and the rest from shared.
    const auto setting = [&](std::string_view key) { return own.Has(key) ? own[key] : shared[key]; };

    auto& camera = container.AddChild(name).Add<VirtualCamera>();
    // The bounds keep the pitch between level and straight down without reaching either. Damping
    // and blend time may be 0, but distance starts at 1.
    camera.pitch = setting("pitch").AsFloat(1, 89);
    camera.fieldOfView = setting("fieldOfView").AsFloat(1, 120);
    camera.distance = setting("distance").AsFloat(1);
    camera.targetOffset = setting("aim").AsVec3();
    camera.damping = setting("damping").AsFloat(0);
    camera.blendTime = setting("blendTime").AsFloat(0);
    return camera;
}

void BuildCameras(Object& scene) {
    Object& container = scene.AddChild("Virtual cameras");
    Object& object = scene.AddChild("Main camera");
    // Nothing in the hospital or its street lies below -1, and its tallest houses and trees stand about 15 high; what
    // is thrown up or bursts may rise some way over them.
    constexpr Vec2 kWorldHeights{-1.5f, 25};
    // This leaves half a unit under the lowest point and 10 units over the tallest houses and
    // trees.
    object.Add<Camera>().heights = kWorldHeights;
    auto& brain = object.Add<CameraBrain>();

    auto& controller = object.Add<CameraController>();
    controller.cameraBrain = brain;
    controller.virtualCamerasContainer = container;

    const Data cameras = Assets::Load("cameras.json");
    using enum CameraType;
    // Each name is used twice, as the child's name and as the key in cameras.json, so the two must
    // be spelt alike. A new camera type needs a row here.
    for (const auto& [type, name] : {std::pair<CameraType, const char*>{Start, "Start"},
                                     {Main, "Main"},
                                     {Tutorial, "Tutorial"},
                                     {Entrance, "Entrance"},
                                     {Dispenser, "Dispenser"},
                                     {TempTutorial, "TempTutorial"}}) {
        controller.virtualCameras.push_back({type, AddVirtualCamera(container, name, cameras["all"], cameras[name])});
    }
}

void BuildControllers(Object& object, GameController& game) {
    game.poolManager = object.Add<PoolManager>();
    game.levelController = AddLevelController(object);

    game.currenciesController = object.Add<CurrenciesController>();
    game.currenciesController->currenciesDatabase = LoadCurrencies();

    game.upgradesController = object.Add<UpgradesController>();
    game.upgradesController->upgradesDatabase = LoadUpgrades();

    game.itemController = object.Add<ItemController>();
    game.itemController->itemsDatabase = LoadItems();
    game.itemController->indicatorObject = OrderBubbleTemplate();

    game.particlesController = object.Add<ParticlesController>();
    game.particlesController->particles = LoadParticles();

    game.floatingTextController = object.Add<FloatingTextController>();
    // Each style is paired with its own template, so a new style needs its own pair here.
    game.floatingTextController->floatingTextCases = {{FloatingTextStyle::Default, DefaultFloatingTextTemplate()},
                                                      {FloatingTextStyle::Max, MaxFloatingTextTemplate()},
                                                      {FloatingTextStyle::Money, MoneyFloatingTextTemplate()}};

    auto& navigationController = object.Add<NavigationController>();
    navigationController.arrow = GuideArrowTemplate();
    game.navigationController = navigationController;

    auto& tutorialController = object.Add<TutorialController>();
    tutorialController.tutorialArrow = MarkerArrowTemplate();
    game.tutorialController = tutorialController;
}

}  // namespace

Template GameScene() {
    return {"Game", [](Object& scene) {
                // First, so that the save is loaded and the controllers are ready before anything else starts.
                Object& controllers = scene.AddChild("Controllers");
                auto& game = controllers.Add<GameController>();
                BuildControllers(controllers, game);
                BuildCameras(scene);
                // Comes after BuildControllers, so the other fields of GameController are already
                // filled while the interface is being built.
                game.uiController = BuildInterface(scene);
            }};
}

}  // namespace wardsim
