// The column of buttons that unfolds under the main page's settings button.
#pragma once

#include <memory>
#include <vector>

#include "interface/effects/UIScalableObject.h"
#include "interface/settings/SettingsAnimation.h"
#include "platform/scene/Singleton.h"

namespace wardsim {

class BackKey;
class SettingsButtonBase;

class SettingsPanel final : public Singleton<SettingsPanel> {
public:
    std::unique_ptr<SettingsAnimation> settingsAnimation;
    UIScalableObject mainRect;  // a background
    Vec2 panelPosition{0};      // of the first button
    float elementSpace = 0;
    std::vector<Ref<SettingsButtonBase>> settingsButtons;
    Ref<BackKey> backKey;  // folds the column, and is enabled while it is unfolded

    void SettingsButton();  // folds or unfolds the column, unless it is moving
    void Show();
    void Hide(bool immediately);
    void InitPositions();

    bool IsActiveSettingsButton() const { return isActiveSettingsButton; }
    Vec2 ButtonPosition(size_t index) const { return buttonPositions.at(index); }

    static void ShowPanel(bool immediately);
    static void HidePanel(bool immediately);
    static bool IsPanelActive() { return Instance().isPanelActive; }

private:
    void OnCreate() override;

    std::vector<Vec2> buttonPositions;
    bool isActiveSettingsButton = false;
    bool isPanelActive = false;
    SequenceHandle animating;
};

}  // namespace wardsim
