#include "world/LevelUpManager.h"

#include <fmt/core.h>

#include "core/CurrenciesHelper.h"
#include "core/SaveController.h"
#include "core/UIController.h"
#include "interface/UIGame.h"
#include "services/Analytics.h"
#include "world/Area.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/Zone.h"

namespace wardsim {

LevelUpManager& LevelUpManager::Current() { return *LevelController::CurrentLevel()->levelUpManager; }

int LevelUpManager::LevelOfArea(int areaId) { return Progression::Current().wings.at(areaId).level; }

void LevelUpManager::Initialize() {
    RiseWithoutPopups();
    UnlockArea();
    ShowBar(0, /*animate=*/false, /*isInitializing=*/true);
    UIController::GamePage().levelUpTopBar->SetActive(true);
    ShowDuePopupSoon();
}

void LevelUpManager::UnlockArea() {
    const Level& level = *LevelController::CurrentLevel();
    for (const Ref<Area>& area : level.areas) {
        if (!area->isOpened && (area->isUnlocked || currentLevel >= LevelOfArea(area->id))) area->Unlock();
    }
    const int gated = level.progression.gatedZone;
    if (currentLevel >= level.progression.gateLevel && std::ssize(level.zones) > gated &&
        !level.zones[gated]->isOpened) {
        level.zones[gated]->Unlock();
    }
}

void LevelUpManager::UpdateCurrentStars(int starsGrantedAmount, bool doStarsAnimation) {
    currentStarsGrantedAmount = starsGrantedAmount;
    currentStars = CurrenciesHelper::Saturate(int64_t{currentStars} + starsGrantedAmount);
    const bool hasRisen = RiseWithoutPopups();
    if (hasRisen || !IsLevelComplete()) ShowBar(starsGrantedAmount, doStarsAnimation, /*isInitializing=*/false);
    ShowDuePopup();
    SaveController::MarkAsSaveIsRequired();
}

void LevelUpManager::UpdateStarsAfterLevelUpPopup() {
    if (!IsLevelComplete()) return;
    currentLevel++;
    Analytics::LogEvent(fmt::format("LevelUp_{}", currentLevel));
    ShowBar(std::exchange(currentStarsGrantedAmount, 0), /*animate=*/true, /*isInitializing=*/false);
    SaveController::MarkAsSaveIsRequired();
    ShowDuePopupSoon();
}

bool LevelUpManager::IsLevelComplete() const {
    return !IsLastLevel() && currentStars >= levelInfos[currentLevel].requiredStarsToComplete;
}

bool LevelUpManager::RiseWithoutPopups() {
    const int before = currentLevel;
    for (; IsLevelComplete() && !levelInfos[currentLevel].hasPopup; currentLevel++) {
        Analytics::LogEvent(fmt::format("Level_{}_Completed", currentLevel));
        SaveController::MarkAsSaveIsRequired();
    }
    return currentLevel != before;
}

void LevelUpManager::ShowDuePopup() {
    if (!IsLevelComplete()) return;
    const LevelInfos& row = levelInfos[currentLevel];
    UIController::GamePage().ShowLevelUpPopup(currentLevel + 1, row.newUnlockSprites, row.rewardAmount);
}

// Not at once: a pop-up that has just been claimed still has to close, and to unlock what its own level brings.
void LevelUpManager::ShowDuePopupSoon() {
    if (!IsLevelComplete()) return;
    After(0.5f, [this] {
        if (RiseWithoutPopups()) ShowBar(0, /*animate=*/false, /*isInitializing=*/false);
        ShowDuePopup();
    });
}

void LevelUpManager::ShowBar(int granted, bool animate, bool isInitializing) const {
    const int required = IsLastLevel() ? currentStars : levelInfos[currentLevel].requiredStarsToComplete;
    UIController::GamePage().UpdateLevelUpSlider(required, currentStars, currentLevel, granted, animate,
                                                 isInitializing);
}

void LevelUpManager::Load(const LevelUpSaveData& save) {
    currentLevel = std::clamp(save.currentLevel, 0, static_cast<int>(levelInfos.size()) - 1);
    currentStars = save.currentStars;
}

}  // namespace wardsim
