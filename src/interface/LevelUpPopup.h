#pragma once

#include <span>
#include <vector>

#include "platform/scene/Component.h"

namespace wardsim {

class Image;
class Text;

// Announces a level and pays its reward, once or doubled by a video. The level rises only with the claim, and one
// pop-up gives one claim. It is open while its object is active.
class LevelUpPopup final : public Component {
public:
    Ref<Text> newLevelText;
    Ref<Text> moneyAmountText;
    std::vector<Ref<Image>> unlockImages;  // each in a frame, which is hidden when there is no picture for it
    float pictureSpacing = 0;              // the frames in use are centred

    void Show(int nextLevel, std::span<const Name> unlockSprites, int moneyAmount);
    bool IsShown() const { return GetObject().IsActiveSelf(); }
    void ClaimLevelUpReward(bool isVideoBased);

private:
    void ShowPictures(std::span<const Name> sprites);
    void OnVideoEnded(int watchedForLevel, bool hasReward);
    void Pay(int multiplier);
    void Close();

    int newLevel = 0;
    int currentMoneyAmount = 0;
};

}  // namespace wardsim
