/*
 * Fills a tabbed window with rows for hiring staff and buying upgrades, and slides it in and out.
 * ApplyNurseSettings sets the zone on which the hire rows, the employer of a purchase and the
 * steps on closing depend. Upgrade rows are built once, while hire rows are rebuilt for each zone.
 * Hires end in OnStaffHired, which redraws the rows and may change the tab, and closing ends in
 * OnClosed, which gives out stars and moves the tutorial on.
 */
#include "interface/UISecretaryWindow.h"

#include "core/GameEvents.h"
#include "core/HospitalPreferences.h"
#include "core/Sounds.h"
#include "core/UIController.h"
#include "core/UpgradesController.h"
#include "interface/UIGame.h"
#include "interface/hr/DoctorUIPanel.h"
#include "interface/hr/UpgradeUIPanel.h"
#include "interface/tutorial/LevelTutorialBehaviour.h"
#include "operations/staff/LobbyStaffPrefKeys.h"
#include "operations/staff/LobbyStaffPurchaser.h"
#include "operations/staff/NurseZoneSettings.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "player/FloatingJoystick.h"
#include "player/PlayerBehavior.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr Vec2 kDefaultPosition{0, 95};
constexpr Vec2 kHidePosition{0, -2000};
constexpr float kSlideSeconds = 0.5f;
constexpr float kBackdropAlpha = 0.9f;
constexpr float kTabDelay = 0.1f;

template <class Row>
Row& TakeRow(Pool& pool) {
    Object& row = pool.Take();
    // A reused row may stand anywhere among its siblings, so it goes last to keep the rows in the
    // order in which they are taken.
    row.SetAsLastSibling();
    return row.Get<Row>();
}

}  // namespace

// A desk opens the window on its zone; a paid lobby pad readies it for the lobby, whose hire then follows.
void UISecretaryWindow::OnCreate() {
    GameEvents& happened = Happened();
    happened.hrDeskOpened.Add(*this, [this](Zone& deskZone) {
        ApplyNurseSettings(deskZone);
        UIController::ShowPage<UISecretaryWindow>();
    });
    happened.lobbyHirePaid.Add(*this, &UISecretaryWindow::ApplyNurseSettings);
    happened.staffHired.Add(*this, &UISecretaryWindow::OnStaffHired);
}

void UISecretaryWindow::Initialise() {
    doctorUIPool = Pool({.source = hireRow, .initialSize = 3, .container = tabs[kTabHire].rows});
    upgradesUIPool = Pool({.source = upgradeRow, .initialSize = 1, .container = tabs[kTabUpgrades].rows});
    for (const auto& upgrade : UpgradesController::ActiveUpgrades()) {
        upgradeUIPanels.emplace_back(TakeRow<UpgradeUIPanel>(upgradesUIPool))->Initialise(*this, *upgrade);
    }
}

void UISecretaryWindow::ApplyNurseSettings(Zone& deskZone) {
    zone = deskZone;
    doctorUIPool.ReturnAll();
    // The list refers to rows that have just gone back to the pool, so it is emptied before they
    // are taken again.
    doctorUIPanels.clear();
    for (int id = 0; id < std::ssize(deskZone.Roster().nurseSettings); id++) {
        doctorUIPanels.emplace_back(TakeRow<DoctorUIPanel>(doctorUIPool))->Initialise(*this, deskZone, id);
    }
    SelectTabSoon();
}

void UISecretaryWindow::SelectTabSoon() {
    // Only the latest request counts, so two calls within the delay select a tab once.
    pendingTab.Kill();
    // The roster is asked when the delay ends, so a hire made in the meantime still counts. A full
    // roster leads to the upgrades, any vacancy to the hiring tab.
    pendingTab = After(kTabDelay, [this] { IsRosterComplete() ? TabUpgradesButton() : TabHireButton(); });
}

// Asked of the rows, not of the roster's count: the lobby's hires are in the preferences.
bool UISecretaryWindow::IsRosterComplete() const {
    // The test for no rows is needed because all_of is true for an empty list, which would make a
    // zone without rows look fully staffed.
    return !doctorUIPanels.empty() &&
           std::ranges::all_of(doctorUIPanels, [](const DoctorUIPanel* row) { return row->GetVacancy().IsFilled(); });
}

void UISecretaryWindow::TabHireButton() {
    ActivateTab(kTabHire, true);
    SoundPlayer::PlaySound(Sounds::kButton);
}

void UISecretaryWindow::TabUpgradesButton() {
    ActivateTab(kTabUpgrades, true);
    SoundPlayer::PlaySound(Sounds::kButton);
}

void UISecretaryWindow::ActivateTab(int tabIndex, bool animation) {
    currentTab = tabIndex;
    for (int i = 0; i < std::ssize(tabs); i++) {
        const Tab& tab = tabs[i];
        tab.tabContainerObject->SetActive(i == tabIndex);
        tab.tabText->color = i == tabIndex ? tabSelectedColor : tabDisabledColor;
        tab.tabImage->sprite = i == tabIndex ? tab.enabledSprite : tab.disabledSprite;
    }
    Redraw(animation);
}

void UISecretaryWindow::Redraw(bool animation) {
    RedrawRows();
    if (!animation) return;
    // A hire row fades to an alpha of its own, while the upgrade rows fade to 1.
    for (size_t i = 0; i < doctorUIPanels.size(); i++) doctorUIPanels[i]->FadeIn(i, doctorUIPanels[i]->GetPanelAlpha());
    for (size_t i = 0; i < upgradeUIPanels.size(); i++) upgradeUIPanels[i]->FadeIn(i, 1);
}

// Both tabs: what is spent on one changes what can be afforded on the other.
void UISecretaryWindow::RedrawRows() {
    for (DoctorUIPanel* row : doctorUIPanels) row->Redraw();
    for (UpgradeUIPanel* row : upgradeUIPanels) row->Redraw();
    SetTapHintMark();
}

void UISecretaryWindow::SetTapHintMark() {
    // The hint goes to the first upgrade not yet bought. Levels of 2, 0 and 0 mark the second row.
    // With none left the search gives the end, which matches no row, and all the hints go off.
    const auto untried = std::ranges::find_if(
        upgradeUIPanels, [](const UpgradeUIPanel* row) { return row->Upgrade().UpgradeLevel() <= 0; });
    for (auto row = upgradeUIPanels.begin(); row != upgradeUIPanels.end(); ++row)
        (*row)->tapHint->SetActive(row == untried);
}

void UISecretaryWindow::PlayShowAnimation() {
    // Both subscriptions last from showing to hiding, and PlayHideAnimation removes them.
    UpgradesEventsHandler::OnUpgraded().Add(*this, [this](UpgradeType, BaseUpgrade&) {
        RedrawRows();
        SoundPlayer::PlaySound(Sounds::kMoneySpend);
    });
    FloatingJoystick::OnJoystickTouched().Add(*this, [this] { HidePage(); });

    FloatingJoystick& joystick = *UIController::GamePage<UIGame>().Joystick();
    joystick.HideAndResetInput();
    // The joystick stays in use but unseen, since touching it is what closes the window.
    joystick.MakeTransparent();

    fadeImage->color.a = 0;
    TweenService::Fade(*fadeImage, kBackdropAlpha, kSlideSeconds);
    panelRectTransform->SetAnchoredPosition(kHidePosition);
    slide = TweenService::AnchoredMove(*panelRectTransform, kDefaultPosition, kSlideSeconds).SetEase(Ease::CircOut);
    // Reported at once, not at the end of the slide, unlike the closing.
    UIController::OnPageOpened(*this);
}

void UISecretaryWindow::PlayHideAnimation() {
    UpgradesEventsHandler::OnUpgraded().Remove(*this);
    FloatingJoystick::OnJoystickTouched().Remove(*this);

    TweenService::Fade(*fadeImage, 0, kSlideSeconds);
    slide.Kill();
    slide = TweenService::AnchoredMove(*panelRectTransform, kHidePosition, kSlideSeconds)
                .SetEase(Ease::CircIn)
                .OnComplete([this, closedZone = zone] { OnClosed(closedZone); });
}

void UISecretaryWindow::OnClosed(Zone* closedZone) {
    // No tab is selected while the window is closed.
    currentTab = -1;
    UIController::OnPageClosed(*this);
    if (!closedZone) return;

    const int zoneId = closedZone->Id();
    SecretaryInteractionZone* desk = closedZone->Upgrade();
    if (desk) desk->OnWindowClosed();
    // The lobby and the first zone for sale are left out, and the desk must be marked as activated
    // by a purchase.
    if (zoneId != Zone::kLobby && zoneId != Progression::Current().firstForSale && desk &&
        desk->isZoneActivatedAfterPurchase) {
        desk->GrantStarsAfterPurchase();
    }

    const Level& level = *LevelController::CurrentLevel();
    // With someone hired for the lobby, the next goal is the first zone for sale, and the path is
    // shown only if that zone has a pad.
    if (zoneId == Zone::kLobby && LobbyStaff::IsAnyHired()) {
        LobbyStaffPurchaser::UnlockVaccination();
        if (const PurchaseAreaBehaviour* pad = LevelController::GetZone(Progression::Current().firstForSale).Pad()) {
            PlayerBehavior::Instance().ShowPath(pad->GetObject());
        }
    }
    if (zoneId == Progression::Current().tutorialRoom &&
        Preferences::GetInt(HospitalPreferences::kFirstTimeZone1) == 0) {
        // Stored before the camera step, so this branch does not run again on later closings.
        Preferences::SetInt(HospitalPreferences::kFirstTimeZone1, 1);
        if (level.levelTutorialBehaviour) level.levelTutorialBehaviour->EnableLobbyStaffPurchasersTutorialCamera();
    }
}

Zone& UISecretaryWindow::Employer(bool isLobby) const { return isLobby ? LevelController::Lobby() : *zone; }

void UISecretaryWindow::OnNursePurchased(bool isRegistrar, bool isLobby) {
    OnNursePurchased(Employer(isLobby), isRegistrar);
}

void UISecretaryWindow::OnNursePurchased(bool isRegistrar, Object& spawnObject, bool isLobby) {
    OnNursePurchased(Employer(isLobby), isRegistrar, &spawnObject);
}

void UISecretaryWindow::OnNursePurchased(Zone& employer, bool isRegistrar, Object* spawnObject) {
    // Without a spawn object, the zone is asked to unlock the nurse with no place given.
    if (spawnObject) {
        employer.UnlockNurse(isRegistrar, *spawnObject);
    } else {
        employer.UnlockNurse(isRegistrar);
    }
    OnStaffHired(employer, isRegistrar);
}

void UISecretaryWindow::OnStaffHired(Zone& employer, bool /*isRegistrar*/) {
    // The redraw waits a frame, so the rows are not redrawn within the call that made the hire.
    AfterOneFrame([this] { RedrawRows(); });
    // Filling the last vacancy of the zone on show moves the window to the upgrades. Hires for the
    // lobby or for another zone leave the tab as it is.
    if (&employer == zone && !employer.IsLobby() && IsRosterComplete()) SelectTabSoon();
    SoundPlayer::PlaySound(Sounds::kMoneySpend);
}

}  // namespace wardsim
