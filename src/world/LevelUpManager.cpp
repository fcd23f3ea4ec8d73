#include "world/LevelUpManager.h"

#include <fmt/core.h>

#include "core/CurrenciesHelper.h"
#include "core/GameEvents.h"
#include "core/SaveController.h"
#include "services/Analytics.h"
#include "world/Area.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr float kDuePopupDelay = 0.5f;  // after the level has come in

}  // namespace

LevelUpManager& LevelUpManager::Current() { return *LevelController::CurrentLevel()->levelUpManager; }

int LevelUpManager::LevelOfArea(int areaId) { return Progression::Current().wings.at(areaId).level; }

// A pop-up that was showing when the game was quit is shown again: after the last purchase no grant would bring it
// back, and its level would be lost.
void LevelUpManager::Initialize() {
    UnlockArea();
    ShowBar(0, /*animate=*/false, /*isInitializing=*/true);
    if (IsLevelComplete() && levelInfos[currentLevel].hasPopup) After(kDuePopupDelay, [this] { ShowDuePopup(); });
}

// Only the levels that open something at a start; what an area's own record says it brings itself.
void LevelUpManager::UnlockArea() {
    const Level& level = *LevelController::CurrentLevel();
    for (const Ref<Area>& area : level.areas) {
        const bool opensNow = area->id > 0 && currentLevel == LevelOfArea(area->id);
        if (!area->IsOpened() && (area->IsUnlocked() || opensNow)) area->Unlock();
    }
    const int gated = level.progression.gatedZone;
    if (currentLevel == level.progression.gateLevel && std::ssize(level.zones) > gated &&
        !level.zones[gated]->IsOpened()) {
        level.zones[gated]->Unlock();
    }
}

// One level at most for each grant: one that is still complete rises with the next.
void LevelUpManager::UpdateCurrentStars(int starsGrantedAmount, bool doStarsAnimation) {
    currentStarsGrantedAmount = starsGrantedAmount;
    currentStars = CurrenciesHelper::Saturate(int64_t{currentStars} + starsGrantedAmount);
    if (!IsLevelComplete()) {
        ShowBar(starsGrantedAmount, doStarsAnimation, /*isInitializing=*/false);
    } else if (levelInfos[currentLevel].hasPopup) {
        ShowDuePopup();
    } else {
        Analytics::LogEvent(fmt::format("Level_{}_Completed", currentLevel));
        currentLevel++;
        ShowBar(starsGrantedAmount, doStarsAnimation, /*isInitializing=*/false);
    }
    SaveController::MarkAsSaveIsRequired();
}

void LevelUpManager::UpdateStarsAfterLevelUpPopup() {
    isPopupShown = false;
    if (!IsLevelComplete()) return;
    currentLevel++;
    ShowBar(currentStarsGrantedAmount, /*animate=*/true, /*isInitializing=*/false);
    Analytics::LogEvent(fmt::format("LevelUp_{}", currentLevel));
    currentStarsGrantedAmount = 0;
    SaveController::MarkAsSaveIsRequired();
}

bool LevelUpManager::IsLevelComplete() const {
    return !IsLastLevel() && currentStars >= levelInfos[currentLevel].requiredStarsToComplete;
}

void LevelUpManager::ShowDuePopup() {
    if (!IsLevelComplete()) return;
    const LevelInfos& row = levelInfos[currentLevel];
    isPopupShown = true;
    Happened().levelUpDue(currentLevel + 1, row.newUnlockSprites, row.rewardAmount);
}

void LevelUpManager::ShowBar(int granted, bool animate, bool isInitializing) const {
    const int required = IsLastLevel() ? currentStars : levelInfos[currentLevel].requiredStarsToComplete;
    Happened().levelProgressed({.requiredStars = required,
                                .currentStars = currentStars,
                                .currentLevel = currentLevel,
                                .starsGranted = granted,
                                .isGrantShown = animate,
                                .isFirst = isInitializing});
}

void LevelUpManager::Load(const LevelUpSaveData& save) {
    currentLevel = std::clamp(save.currentLevel, 0, static_cast<int>(levelInfos.size()) - 1);
    currentStars = save.currentStars;
}

}  // namespace wardsim
