// The main page: the heads-up display that stays on screen while the hospital is played.
//
// It listens to what the hospital says has happened and shows it: the rules never call it. The level bar, the level-up
// pop-up, the countdowns and the money offers are components of their own, to which the page forwards.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/UIPage.h"

namespace wardsim {

class Button;
class ClaimSpecialVIPBehaviour;
class ClaimVIPBehaviour;
class Countdown;
class CurrenciesUIController;
class DoubleMoneyOffer;
class FloatingJoystick;
class IPurchaseObject;
class LevelBar;
class LevelUpPopup;
class MoneyStackBehaviour;
class RefillPanelBehaviour;
class RectTransform;
class RewardData;
struct LevelProgress;
class TableZoneAdButtonBehaviour;
class Text;
class ZoneMoneyOffer;

class UIGame final : public UIPage {
public:
    // The widgets that the page's builder binds, before the page starts. Others reach them through the properties
    // below.
    struct Parts {
        Ref<FloatingJoystick> joystick;
        Ref<CurrenciesUIController> currenciesUIController;
        Ref<Object> settingsBtn;
        Ref<Object> dropButtonObject;
        Ref<Object> infoPopup;
        Ref<Object> gameQuitPopup;
        Ref<Text> gameQuitText;  // whether the hospital is saved
        Ref<Object> saveNotice;  // shown for a while whenever saving starts to fail
        Ref<TableZoneAdButtonBehaviour> tableZoneAdButtonBehaviour;
        std::string privacyPolicyUrl;

        Ref<Object> tutorialMoney;
        Ref<Object> tutorialTextBackground;
        Ref<RectTransform> instructions;  // the column of the tutorial's text and the tip, which makes way for a marker
        Ref<Text> tutorialText;
        Ref<Object> tip;

        Ref<ClaimVIPBehaviour> vipClaimPanel;
        Ref<ClaimSpecialVIPBehaviour> specialVipClaimPanel;
        Ref<Object> vipIndicator;  // carries a VIPTargetIndicator
        Ref<RefillPanelBehaviour> refillPanel;

        // The cash pickup's pop-up, which the pickup fills and binds. Its first child pops in whenever it is shown, and
        // the bundle wobbles while its PlayTransformTween is enabled.
        Ref<Object> collectMoneyPopup;
        Ref<Object> cashBundle;
        Ref<Button> collectMoneyBtn;
        Ref<Button> collectMoneySkipIt;
        Ref<Text> amountReward;
        Ref<Text> cashRewardedAmount;

        Ref<Button> takePowerUpBtn;
        Ref<Button> takePowerSkipIt;
        Ref<Object> initialSpeedPowerupPopup;
        Ref<Button> initialSpeedPowerupPopupClose;
        Ref<Object> speedBikeStatus;

        Ref<Object> levelUpTopBar;
        Ref<LevelBar> levelBar;
        Ref<LevelUpPopup> levelUpPopup;
        Ref<Countdown> speedBikeCountdown;
        Ref<Countdown> receptionistCountdown;
        Ref<ZoneMoneyOffer> zoneMoneyOffer;
        Ref<DoubleMoneyOffer> doubleMoneyOffer;
    };
    Parts& Build();  // for the page's builder

    const Ref<FloatingJoystick>& Joystick() const { return parts.joystick; }
    const Ref<CurrenciesUIController>& Counters() const { return parts.currenciesUIController; }
    const Ref<Object>& SettingsBtn() const { return parts.settingsBtn; }
    const Ref<Object>& DropButtonObject() const { return parts.dropButtonObject; }
    const Ref<Object>& InfoPopup() const { return parts.infoPopup; }
    const Ref<Object>& GameQuitPopup() const { return parts.gameQuitPopup; }
    const Ref<Text>& GameQuitText() const { return parts.gameQuitText; }
    const Ref<Object>& SaveNotice() const { return parts.saveNotice; }
    const Ref<TableZoneAdButtonBehaviour>& ZoneAdButton() const { return parts.tableZoneAdButtonBehaviour; }
    const std::string& PrivacyPolicyUrl() const { return parts.privacyPolicyUrl; }
    const Ref<Object>& TutorialMoney() const { return parts.tutorialMoney; }
    const Ref<Object>& TutorialTextBackground() const { return parts.tutorialTextBackground; }
    const Ref<RectTransform>& Instructions() const { return parts.instructions; }
    const Ref<Text>& TutorialText() const { return parts.tutorialText; }
    const Ref<Object>& Tip() const { return parts.tip; }
    const Ref<ClaimVIPBehaviour>& VipClaimPanel() const { return parts.vipClaimPanel; }
    const Ref<ClaimSpecialVIPBehaviour>& SpecialVipClaimPanel() const { return parts.specialVipClaimPanel; }
    const Ref<Object>& VipIndicator() const { return parts.vipIndicator; }
    const Ref<RefillPanelBehaviour>& RefillPanel() const { return parts.refillPanel; }
    const Ref<Object>& CollectMoneyPopup() const { return parts.collectMoneyPopup; }
    const Ref<Object>& CashBundle() const { return parts.cashBundle; }
    const Ref<Button>& CollectMoneyBtn() const { return parts.collectMoneyBtn; }
    const Ref<Button>& CollectMoneySkipIt() const { return parts.collectMoneySkipIt; }
    const Ref<Text>& AmountReward() const { return parts.amountReward; }
    const Ref<Text>& CashRewardedAmount() const { return parts.cashRewardedAmount; }
    const Ref<Button>& TakePowerUpBtn() const { return parts.takePowerUpBtn; }
    const Ref<Button>& TakePowerSkipIt() const { return parts.takePowerSkipIt; }
    const Ref<Object>& InitialSpeedPowerupPopup() const { return parts.initialSpeedPowerupPopup; }
    const Ref<Button>& InitialSpeedPowerupPopupClose() const { return parts.initialSpeedPowerupPopupClose; }
    const Ref<Object>& SpeedBikeStatus() const { return parts.speedBikeStatus; }
    const Ref<Object>& LevelUpTopBar() const { return parts.levelUpTopBar; }
    const Ref<LevelBar>& Bar() const { return parts.levelBar; }
    const Ref<LevelUpPopup>& LevelPopup() const { return parts.levelUpPopup; }
    const Ref<Countdown>& SpeedBikeCountdown() const { return parts.speedBikeCountdown; }
    const Ref<Countdown>& ReceptionistCountdown() const { return parts.receptionistCountdown; }
    const Ref<ZoneMoneyOffer>& ZoneOffer() const { return parts.zoneMoneyOffer; }
    const Ref<DoubleMoneyOffer>& DoubleOffer() const { return parts.doubleMoneyOffer; }

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void DisableJoystick();
    void EnableJoystick();  // not under the level-up pop-up, which gives the joystick back when it closes

    // Shows every offer's ticket button while a ticket is held, and its video button otherwise.
    void ChangeAllBtns();
    static void CheckBtns();

    void ShowControls(bool settingsAndMoney, bool tickets);
    void ShowTip();
    void HideTip();
    void SetTutorialText(std::string_view text, bool active);
    void SetTutorialMoneyImage(bool active);
    void SetDropButtonState(bool state);
    void ActivateZoneAdButton(IPurchaseObject& purchaseObject);
    void DisableZoneAdButton();

    void UpdateLevelUpSlider(int requiredStars, int currentStars, int currentLevel, int starsGrantedAmount,
                             bool doStarsAnimation, bool isInitializing);
    void ShowLevelUpPopup(int nextLevel, std::span<const Name> unlockSprites, int moneyAmount);
    bool IsLevelUpPopupShown() const;

    void StartSpeedBikeTimer(int seconds);
    void StartReceptionistSpeedTimer(int seconds);
    void UpdateCollectedZoneMoney();
    void ShowDoubleMoneyPopUp(MoneyStackBehaviour& stack);
    void CloseDoubleMoneyPopUp(bool isDone = true);

    // Button handlers.
    void GetPowerUpWithoutAd();
    void DropButton();
    void ShowGameQuitPopup();
    void CloseGameQuitPopup();
    static void QuitGame();
    void PrivacyPolicy() const;
    static void AddInfiniteMoney();
    static void GetInfiniteMoney();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void KeepInstructionsOffTheMarker();
    void ShowProgress(const LevelProgress& progress);
    void ShowCashOffer(RewardData& pickup, int amount);
    void HideCashOffer(const RewardData& pickup);
    void SetBundleWobbling(bool wobbling) const;
    Sequence RunTip();
    void ShowWhetherSaved();
    Sequence ShowSaveNotice();

    Vec2 instructionsHome{0};
    bool isInstructionsHomeKnown = false;
    size_t instructionsMove = 0;  // at home or at the foot

    Parts parts;
    SequenceHandle tipTimer;
    Tween cashBundleTween;
    Ref<RewardData> cashOfferer;  // whose offer the bundle's tween belongs to
};

}  // namespace wardsim
