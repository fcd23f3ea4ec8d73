/*
 * Announces a new level, pays its reward and then lets the game move on to that level. Show stores
 * the level and the amount and fills the pop-up. ClaimLevelUpReward pays at once, or leaves it to
 * OnVideoEnded when a video is chosen; Close then hides the pop-up, starts the money animation,
 * updates the stars and unlocks the areas of the level reached. The active state doubles as the
 * guard: a claim on a hidden pop-up does nothing.
 */
#include "interface/LevelUpPopup.h"

#include <fmt/core.h>

#include "core/CurrenciesHelper.h"
#include "core/Offers.h"
#include "core/Sounds.h"
#include "core/UIController.h"
#include "interface/LevelUpMoneyAnimation.h"
#include "interface/UIGame.h"
#include "interface/tutorial/TutorialController.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerBehavior.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"
#include "world/Area.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/LevelUpManager.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

void UnlockWhatComesWith(int hospitalLevel) {
    const Level& level = *LevelController::CurrentLevel();
    for (Area* area : level.areas) {
        // Areas that are already open are passed over, so Unlock isn't called on them again.
        if (LevelUpManager::LevelOfArea(area->id) == hospitalLevel && !area->IsOpened()) area->Unlock();
    }
    if (hospitalLevel == level.progression.gateLevel) {
        TutorialController::OnZoneUnlockArrow(*level.zones.at(level.progression.gatedZone));
    }
}

}  // namespace

void LevelUpPopup::Show(int nextLevel, std::span<const Name> unlockSprites, int moneyAmount) {
    // A Show while the pop-up is open refreshes its contents without repeating the sound.
    if (!IsShown()) SoundPlayer::PlaySound(Sounds::kLevelOpen);
    newLevel = nextLevel;
    currentMoneyAmount = moneyAmount;
    newLevelText->SetText(std::to_string(nextLevel));
    moneyAmountText->SetText(fmt::format("+${}", moneyAmount));
    // A span can't give more elements than it holds, hence the minimum; sprites beyond the number
    // of frames are dropped.
    ShowPictures(unlockSprites.first(std::min(unlockSprites.size(), unlockImages.size())));
    SetActive(true);
}

void LevelUpPopup::ShowPictures(std::span<const Name> sprites) {
    // Three pictures give a middle of 1 and offsets of -1, 0 and 1 spacings; two give 0.5 and
    // offsets of -0.5 and 0.5.
    const float middle = (static_cast<float>(sprites.size()) - 1) / 2;
    for (size_t i = 0; i < unlockImages.size(); i++) {
        Object& frame = *unlockImages[i]->GetObject().Parent();
        frame.SetActive(i < sprites.size());
        frame.SetLocalPosition({(static_cast<float>(i) - middle) * pictureSpacing, frame.LocalPosition().y, 0});
        unlockImages[i]->sprite = i < sprites.size() ? sprites[i] : Name();
    }
}

void LevelUpPopup::ClaimLevelUpReward(bool isVideoBased) {
    if (!IsShown()) return;
    const int level = newLevel;
    if (isVideoBased) {
        SoundPlayer::PlaySound(Sounds::kButton);
        // The level goes along so that the callback can tell whether the pop-up still shows the
        // same offer.
        AdsManager::ShowRewardBasedVideo(*this, [this, level](bool hasReward) { OnVideoEnded(level, hasReward); });
        return;
    }
    SoundPlayer::PlaySound(Sounds::kCashbox);
    Pay(1);
    Close();
    Analytics::LogEvent("LevelUpRewardCollected_NoAd");
    Analytics::LogEvent(fmt::format("Level_{}_Reward_NoAd", level));
}

void LevelUpPopup::OnVideoEnded(int watchedForLevel, bool hasReward) {
    if (!IsShown() || newLevel != watchedForLevel) return;  // claimed meanwhile
    if (hasReward) {
        Pay(2);
        Analytics::SendToBoth("LevelUpRewardCollected_Ad");
        Analytics::SendToBoth(fmt::format("Level_{}_Reward_Ad", newLevel));
    }
    Close();
}

void LevelUpPopup::Pay(int multiplier) {
    // Multiplied in 64 bits, since twice 1,500,000,000 doesn't fit a 32-bit int.
    const int amount = CurrenciesHelper::Saturate(int64_t{currentMoneyAmount} * multiplier);
    currentMoneyAmount = 0;
    Offers::PayReward(amount, PlayerBehavior::Instance().Position());
}

// It closes before the level rises.
void LevelUpPopup::Close() {
    // Copied first, because a Show during the calls below would overwrite the member before the
    // unlock uses it.
    const int reached = newLevel;
    SetActive(false);
    UIController::GamePage<UIGame>().EnableJoystick();
    LevelUpMoneyAnimation::Instance().EnableMoney();
    LevelUpManager::Current().UpdateStarsAfterLevelUpPopup();
    UnlockWhatComesWith(reached);
}

}  // namespace wardsim
