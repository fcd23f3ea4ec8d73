/*
 * Lays the settings buttons out in a column and folds or unfolds it through settingsAnimation. A
 * press enters at SettingsButton, which picks Show or Hide by isActiveSettingsButton; both replace
 * the sequence held in animating. ShowPanel and HidePanel act on the whole panel and keep a
 * separate flag.
 */
#include "interface/settings/SettingsPanel.h"

#include "core/Sounds.h"
#include "interface/settings/SettingsButtons.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/RectTransform.h"

namespace wardsim {
namespace {

constexpr float kPopMultiplier = 1.1f;

}  // namespace

void SettingsPanel::OnCreate() {
    BecomeInstance();
    // Folding at once never touches settingsAnimation, so it can come before Init.
    Hide(true);
    settingsAnimation->Init(*this);
    InitPositions();
}

void SettingsPanel::InitPositions() {
    // Indexes match settingsButtons; a missing or inactive button keeps 0 and takes no room. From
    // y = 100 with a space of 50 and the second of three inactive, the first lies at 100 and the
    // third at 50.
    buttonPositions.assign(settingsButtons.size(), Vec2(0));
    Vec2 position = panelPosition;
    for (size_t i = 0; i < settingsButtons.size(); i++) {
        if (!settingsButtons[i]) {
            Log::Error("[Settings Panel]: Button reference is missing!");
        } else if (settingsButtons[i]->IsActive()) {
            settingsButtons[i]->GetRect().SetAnchoredPosition(position);
            buttonPositions[i] = position;
            position.y -= elementSpace;
        }
    }
}

void SettingsPanel::SettingsButton() {
    // A press during the movement is dropped, without a sound.
    if (animating.IsRunning()) return;
    if (isActiveSettingsButton) {
        Hide(false);
    } else {
        Show();
    }
    SoundPlayer::PlaySound(Sounds::kButton);
}

void SettingsPanel::Show() {
    isActiveSettingsButton = true;
    if (backKey) backKey->SetEnabled(true);
    animating.Stop();
    animating = Start(settingsAnimation->Show());
}

void SettingsPanel::Hide(bool immediately) {
    isActiveSettingsButton = false;
    if (backKey) backKey->SetEnabled(false);
    animating.Stop();
    if (!immediately) {
        animating = Start(settingsAnimation->Hide());
        return;
    }
    for (const SettingsButtonBase* button : settingsButtons) {
        if (button) button->SetActive(false);
    }
}

void SettingsPanel::ShowPanel(bool immediately) {
    SettingsPanel& self = Instance();
    if (self.isPanelActive) return;
    self.isPanelActive = true;
    self.mainRect.Show(immediately, kPopMultiplier);
}

void SettingsPanel::HidePanel(bool immediately) {
    SettingsPanel& self = Instance();
    if (!self.isPanelActive) return;
    self.isPanelActive = false;
    // ShowPanel does not unfold the column, so the panel comes back folded.
    self.Hide(immediately);
    self.mainRect.Hide(immediately, kPopMultiplier);
}

}  // namespace wardsim
