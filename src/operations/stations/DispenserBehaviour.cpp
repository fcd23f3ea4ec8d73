/*
 * Runs the upgrades as a cycle. Initialise applies the current stage to the machine and offers a
 * pad for the next; a purchase raises the stage, and a second later Initialise runs again. The
 * cycle ends at the last stage, when HasNextStage turns false.
 */
#include "operations/stations/DispenserBehaviour.h"

#include "core/GameEvents.h"
#include "core/SaveController.h"
#include "core/TutorialProgress.h"
#include "operations/stations/DispenserBuilding.h"
#include "platform/render/ParticleSystem.h"
#include "services/LowMemoryDeviceHandler.h"
#include "world/Fanfare.h"
#include "world/PurchaseAreaBehaviour.h"

namespace wardsim {

void DispenserBehaviour::Initialise(DispenserBuilding& target) {
    machine = target;
    // Lets ActivateWithAnimation accept the next purchase, since it refuses while this is true.
    isOpened = false;
    if (machineUpgrades.empty()) return;
    UpgradeMachine();
    if (TutorialProgress::IsDone() && HasNextStage()) CreatePurchaseZone(/*animation=*/true);
}

void DispenserBehaviour::UpgradeMachine() {
    const UpgradeTypes& stage = machineUpgrades.at(upgradeLevel);
    machine->maxItems = stage.maxItemsSpawn;
    machine->itemSpawnDelay = stage.itemsSpawnDelay;
    // The price belongs to the stage on offer, not the one in use: at level 0 the pad asks for the
    // price of stage 1.
    if (HasNextStage()) SetPrice(machineUpgrades[upgradeLevel + 1].price);
}

void DispenserBehaviour::CreatePurchaseZone(bool animation) {
    PurchaseAreaBehaviour& offered = TakePad(washingMachine ? PadKind::WashingMachine : PadKind::Upgrade);
    PlacePad(offered, PadPlace());
    offered.InitialiseUpgrade(*this);
    offered.Enable(animation);
}

void DispenserBehaviour::OnPurchaseCompleted() {
    ReleasePad(/*animation=*/true);
    ActivateWithAnimation();
    Happened().purchaseCompleted(*this);
    SaveController::MarkAsSaveIsRequired();
    Fanfare::Sound();
    Fanfare::RebuildMesh();
}

void DispenserBehaviour::ActivateWithAnimation() {
    if (isOpened || !HasNextStage()) return;
    isOpened = true;
    upgradeLevel++;
    // Money already paid went into the stage just bought and must not count towards the next.
    placedCurrencyAmount = 0;
    UpgradeMachine();
    if (openFx && !LowMemoryDeviceHandler::IsLowMemory()) openFx->Play();
    if (HasNextStage()) After(1, [this] { Initialise(*machine); });
}

void DispenserBehaviour::Load(const TableSaveData& save) {
    LoadPurchase(save);
    // With three stages the level is held to 0 to 2. With none, the upper bound would be -1, which
    // std::clamp does not allow below 0, so std::max lifts it to 0.
    upgradeLevel = std::clamp(save.upgradeLevel, 0, std::max(static_cast<int>(machineUpgrades.size()) - 1, 0));
}

TableSaveData DispenserBehaviour::Save() const {
    return {.placedCurrencyAmount = placedCurrencyAmount, .isOpened = isOpened, .upgradeLevel = upgradeLevel};
}

}  // namespace wardsim
