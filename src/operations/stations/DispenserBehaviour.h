#pragma once

#include <vector>

#include "world/PurchaseObject.h"

namespace wardsim {

class DispenserBuilding;
class ParticleSystem;

// One stage of the clothes machine.
struct UpgradeTypes {
    int price = 0;
    int maxItemsSpawn = 0;
    float itemsSpawnDelay = 1;
};

// The clothes machine's upgrades, on the machine's object. After the tutorial it offers one stage after another.
// `purchaseZonePosition` is a point of the world here, and `isOpened` means that a stage has just been bought.
class DispenserBehaviour final : public PurchaseObject {
public:
    std::vector<UpgradeTypes> machineUpgrades;
    int upgradeLevel = 0;
    bool washingMachine = false;  // its stages are bought with a video, on the washing-machine pad
    Ref<ParticleSystem> openFx;   // may be absent

    void Initialise(DispenserBuilding& target);
    void UpgradeMachine();
    void CreatePurchaseZone(bool animation);
    void ActivateWithAnimation();
    void OnPurchaseCompleted() override;
    bool HasNextStage() const { return upgradeLevel + 1 < std::ssize(machineUpgrades); }

    void Load(const TableSaveData& save);
    TableSaveData Save() const;

private:
    Ref<DispenserBuilding> machine;
};

}  // namespace wardsim
