#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/Upgrades.h"
#include "platform/scene/Singleton.h"

namespace wardsim {

class UpgradesController : public Singleton<UpgradesController> {
public:
    std::vector<std::unique_ptr<BaseUpgrade>> upgradesDatabase;

    void Initialise();

    // Null, with an error, for a type that is not registered. An upgrade lives as long as the game scene.
    static BaseUpgrade* GetUpgradeByType(UpgradeType type);
    template <class T>
    static T* GetUpgrade(UpgradeType type) {
        return dynamic_cast<T*>(GetUpgradeByType(type));
    }

    static std::span<const std::unique_ptr<BaseUpgrade>> ActiveUpgrades() { return Instance().upgradesDatabase; }
    static std::string SaveKey(UpgradeType type);
};

}  // namespace wardsim
