/*
 * Brings the game scene up in two steps. OnCreate loads the save and brings the preferences in
 * line with it; OnStart then initialises the controllers one by one and ends with OnGameLoaded,
 * which releases the loading screen, turns on the main camera and tells the level.
 */
#include "core/GameController.h"

#include "core/CameraController.h"
#include "core/CurrenciesController.h"
#include "core/FloatingTextController.h"
#include "core/GameLoadingController.h"
#include "core/HospitalPreferences.h"
#include "core/ItemController.h"
#include "core/ParticlesController.h"
#include "core/PoolManager.h"
#include "core/SaveController.h"
#include "core/TutorialProgress.h"
#include "core/TutorialSave.h"
#include "core/UIController.h"
#include "core/UpgradesController.h"
#include "world/LevelController.h"
#include "world/LevelSave.h"

namespace wardsim {

// Pairs each slot's key with the function that makes its object, so that the save controller is
// given the type behind every key when it is initialised.
std::vector<SaveController::KnownSlot> GameController::KnownSlots() {
    std::vector<SaveController::KnownSlot> slots{
        {LevelSave::kKey, &SaveController::Make<LevelSave>},
        {std::string(TutorialSave::kKey), &SaveController::Make<TutorialSave>},
        {std::string(HospitalPreferences::kSaveKey), &SaveController::Make<HospitalPreferences>},
    };
    // Currency and upgrade slots follow the name tables: a type added to a table gets its slot
    // here without a change to this function.
    for (int type = 0; type < std::ssize(Currency::kTypeNames); type++) {
        slots.emplace_back(Currency::SaveKey(Currency::Type{type}), &SaveController::Make<Currency::Save>);
    }
    for (int type = 0; type < std::ssize(kUpgradeTypeNames); type++) {
        slots.emplace_back(UpgradesController::SaveKey(UpgradeType{type}), &SaveController::Make<UpgradeSavableObject>);
    }
    return slots;
}

void GameController::OnCreate() {
    BecomeInstance();
    SaveController::Initialise(static_cast<float>(Time::Now()), /*useAutoSave=*/true, /*clearSave=*/false,
                               KnownSlots());
    // Reads its slot through SaveController, so it has to come after Initialise. This controller
    // is the owner that bounds the life of the preferences listener.
    HospitalPreferences::MatchSave(*this);
}

// Pools exist before anything spawns, the interface before the balances redraw it, and those and the upgrades before
// the level applies its save.
void GameController::OnStart() {
    poolManager->Initialise();
    uiController->Initialise();
    itemController->Initialise();
    currenciesController->Initialise(UIController::Counters());
    upgradesController->Initialise();
    navigationController->Initialise();
    levelController->Initialise();
    particlesController->Initialise();
    floatingTextController->Initialise();
    tutorialController->Initialise();
    TutorialProgress::Load();
    uiController->InitialisePages();
    OnGameLoaded();
}

void GameController::OnGameLoaded() {
    // Ends the wait on isReadyToHide in the loading sequence; without a loading controller it does
    // nothing, so the scene can also start without one.
    GameLoadingController::MarkAsReadyToHide();
    CameraController::EnableCamera(CameraType::Main);
    LevelController::OnGameLoaded();
}

void GameController::RemoveSave() {
    if (!FindInstance()) SaveController::DeleteSaveFile();
}

}  // namespace wardsim
