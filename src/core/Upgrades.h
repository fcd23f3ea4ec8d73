// The kinds of upgrade, which differ only in what a stage holds.
#pragma once

#include <vector>

#include "core/BaseUpgrade.h"

namespace wardsim {

// The level is always within the stages, of which there is at least one.
template <class Stage>
class Upgrade : public BaseUpgrade {
public:
    // Indexed by level, so the order of the stages is the order in which they are reached,
    // starting from level 0.
    std::vector<Stage> upgrades;

    int UpgradesCount() const override { return static_cast<int>(upgrades.size()); }
    // Null outside the stages: with three of them, level 2 is the last, and both 3 and -1 give
    // null.
    const Stage* FindStage(int level) const override {
        return level >= 0 && level < UpgradesCount() ? &upgrades[level] : nullptr;
    }
    // Unlike FindStage, this throws for a level outside the stages, since there is no reference to
    // return.
    const Stage& GetCurrentStage() const { return upgrades.at(UpgradeLevel()); }
    // Null at the last level, so a caller has to check it before reading the next stage.
    const Stage* GetNextStage() const { return FindStage(UpgradeLevel() + 1); }
};

struct MovementSpeedStage : BaseUpgradeStage {
    float playerMovementSpeed = 0;
    float playerAcceleration = 0;
};

// A capacity that a stage leaves out is 0; it is not carried over from the stage before.
struct CharacterStrengthUpgradeStage : BaseUpgradeStage {
    int itemsCapacity = 0;
    int animalsCapacity = 0;
};

// These defaults are not zero, so a stage that sets only some of the durations still has a
// positive value for the others.
struct PickUpSpeedStage : BaseUpgradeStage {
    float itemPickUpDuration = 0.3f;
    float animalPickUpDuration = 0.3f;
    float registerDuration = 1;
    float serviceDuration = 1.5f;
};

struct NurseMovementSpeedStage : BaseUpgradeStage {
    float nurseMovementSpeed = 0;
    float nurseAngularSpeed = 0;
    float nurseAcceleration = 0;
    float nurseBlendTreeMultiplier = 0;
    float nurseRegisterSpeed = 0;
    float nursePickupSpeed = 0;
};

// Both values are constants of the type, so they are the same at every level.
struct NurseServiceStage : BaseUpgradeStage {
    static constexpr float kNurseServiceDuration = 2;
    static constexpr float kNurseStrength = 1;
};

struct StrengthStage : BaseUpgradeStage {
    int playerAnimalCarryingAmount = 0;
    int playerItemCarryingAmount = 0;
};

struct PlayerMovementSpeedUpgradeStage : BaseUpgradeStage {
    float speed = 0;
};

using MovementSpeedUpgrade = Upgrade<MovementSpeedStage>;
using CharacterStrengthUpgrade = Upgrade<CharacterStrengthUpgradeStage>;
using PickUpSpeedUpgrade = Upgrade<PickUpSpeedStage>;
using NurseMovementSpeedUpgrade = Upgrade<NurseMovementSpeedStage>;
using NurseServiceUpgrade = Upgrade<NurseServiceStage>;
using StrengthUpgrade = Upgrade<StrengthStage>;
using PlayerMovementSpeedUpgrade = Upgrade<PlayerMovementSpeedUpgradeStage>;

}  // namespace wardsim
