// Loads the save, and starts every controller of the game scene in a fixed order.
#pragma once

#include "core/IInitialisable.h"
#include "core/SaveController.h"
#include "platform/scene/Singleton.h"

namespace wardsim {

class CurrenciesController;
class FloatingTextController;
class ItemController;
class LevelController;
class ParticlesController;
class PoolManager;
class UIController;
class UpgradesController;

class GameController : public Singleton<GameController> {
public:
    Ref<LevelController> levelController;
    Ref<PoolManager> poolManager;
    Ref<CurrenciesController> currenciesController;
    Ref<ItemController> itemController;
    Ref<UpgradesController> upgradesController;
    Ref<ParticlesController> particlesController;
    Ref<FloatingTextController> floatingTextController;
    Ref<UIController> uiController;
    Ref<IInitialisable> navigationController;
    Ref<IInitialisable> tutorialController;

    static std::vector<SaveController::KnownSlot> KnownSlots();  // every slot that the game reads
    static void OnGameLoaded();
    static void RemoveSave();  // does nothing while the game is playing

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace wardsim
