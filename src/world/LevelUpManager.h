// The hospital's level and stars. Stars only grow; a level is complete at a cumulative count, and rises at once or
// when its pop-up is claimed. Nothing about a due pop-up is saved: it follows from the level and the stars, so it
// comes back after a restart.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "world/SaveRecords.h"

namespace wardsim {

struct LevelInfos {
    int requiredStarsToComplete = 0;
    int rewardAmount = 0;
    bool hasPopup = false;
    std::vector<Name> newUnlockSprites;
};

class LevelUpManager : public Component {
public:
    static int LevelOfArea(int areaId);  // from the level's progression

    int currentLevel = 1;
    int currentStars = 0;
    std::vector<LevelInfos> levelInfos;  // indexed by level; the last row never completes

    static LevelUpManager& Current();

    void Initialize();
    void UnlockArea();
    void UpdateCurrentStars(int starsGrantedAmount, bool doStarsAnimation);
    void UpdateStarsAfterLevelUpPopup();

    void Load(const LevelUpSaveData& save);
    LevelUpSaveData Save() const { return {currentLevel, currentStars}; }

    // A level-up pop-up is shown from when the level is due until its reward is claimed.
    bool IsPopupShown() const { return isPopupShown; }

private:
    bool IsLastLevel() const { return currentLevel + 1 >= static_cast<int>(levelInfos.size()); }
    bool IsLevelComplete() const;
    void ShowDuePopup();
    void ShowBar(int granted, bool animate, bool isInitializing) const;

    int currentStarsGrantedAmount = 0;
    bool isPopupShown = false;
};

}  // namespace wardsim
