/*
 * Ties each upgrade of the database to its save object, and looks upgrades up by type.
 */
#include "core/UpgradesController.h"

#include "core/SaveController.h"
#include "platform/base/Log.h"

namespace wardsim {

void UpgradesController::Initialise() {
    BecomeInstance();
    for (const auto& upgrade : upgradesDatabase) {
        upgrade->SetSave(*SaveController::GetSaveObject<UpgradeSavableObject>(SaveKey(upgrade->upgradeType)));
    }
}

BaseUpgrade* UpgradesController::GetUpgradeByType(UpgradeType type) {
    // If a type is registered twice, the first one is found.
    for (const auto& upgrade : ActiveUpgrades()) {
        if (upgrade->upgradeType == type) return upgrade.get();
    }
    Log::Error("[Perks]: Upgrade with type {} isn't registered!", UpgradeTypeName(type));
    return nullptr;
}

std::string UpgradesController::SaveKey(UpgradeType type) {
    // The key follows the type's name, not its number: another name gives another key, and the
    // level saved under the old one is no longer found.
    return "upgrades:" + std::to_string(StableStringHash(UpgradeTypeName(type)));
}

}  // namespace wardsim
