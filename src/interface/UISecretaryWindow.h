// The HR window: a zone's staff on one tab and the player's upgrades on the other. It has no close button: its
// backdrop lets touches through, and touching the joystick closes it.
#pragma once

#include <array>
#include <vector>

#include "core/UIPage.h"
#include "platform/base/Color.h"
#include "platform/scene/Pool.h"

namespace wardsim {

class DoctorUIPanel;
class Image;
class RectTransform;
class Text;
class UpgradeUIPanel;
class Zone;

class UISecretaryWindow final : public UIPage {
public:
    static constexpr int kTabHire = 0;
    static constexpr int kTabUpgrades = 1;

    struct Tab {
        Ref<Image> tabImage;
        Ref<Text> tabText;
        Ref<Object> tabContainerObject;
        Ref<Object> rows;  // inside the container
        Name enabledSprite;
        Name disabledSprite;
    };

    Ref<Image> fadeImage;
    Ref<RectTransform> panelRectTransform;
    Color tabSelectedColor;
    Color tabDisabledColor;
    std::array<Tab, 2> tabs;
    Template hireRow;
    Template upgradeRow;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // Rebuilds the hire rows for a zone. It does not show the window.
    void ApplyNurseSettings(Zone& deskZone);
    Zone* GetZone() const { return zone; }

    // Hires into the lobby, or into the window's zone. With a spawn object the new member walks in from there.
    void OnNursePurchased(bool isRegistrar, bool isLobby);
    void OnNursePurchased(bool isRegistrar, Object& spawnObject, bool isLobby);
    // The same for a named zone: by the time a video ends, the window may be showing another.
    void OnNursePurchased(Zone& employer, bool isRegistrar, Object* spawnObject = nullptr);

    void ActivateTab(int tabIndex, bool animation);
    int CurrentTab() const { return currentTab; }
    void Redraw(bool animation);
    void SetTapHintMark();
    void TabHireButton();
    void TabUpgradesButton();

private:
    void OnCreate() override;
    void OnStaffHired(Zone& employer, bool isRegistrar);
    Zone& Employer(bool isLobby) const;
    bool IsRosterComplete() const;
    void RedrawRows();
    void SelectTabSoon();
    void OnClosed(Zone* closedZone);

    Ref<Zone> zone;
    Pool doctorUIPool;
    Pool upgradesUIPool;
    std::vector<Ref<DoctorUIPanel>> doctorUIPanels;
    std::vector<Ref<UpgradeUIPanel>> upgradeUIPanels;
    int currentTab = -1;
    Tween slide;
    Tween pendingTab;
};

}  // namespace wardsim
