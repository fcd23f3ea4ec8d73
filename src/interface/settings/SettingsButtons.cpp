/*
 * Turns taps on the settings buttons into actions: OnClick is the shared entry, and each kind of
 * button supplies its own Act. The toggles hold no on/off state themselves but read it back from
 * SoundPlayer, so a redraw shows what is really set.
 */
#include "interface/settings/SettingsButtons.h"

#include "core/Sounds.h"
#include "interface/settings/ShareController.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/host/App.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsManager.h"

namespace wardsim {

void SettingsButtonBase::OnClick() {
    // Acts first, so the click plays at the volume just chosen: 0 after switching sound off, 1
    // after switching it on.
    Act();
    SoundPlayer::PlaySound(Sounds::kButton);
}

RectTransform& SettingsButtonBase::GetRect() const { return GetObject().Get<RectTransform>(); }

void SettingsToggleButton::Act() {
    Switch(!IsOn());
    Redraw();
}

void SettingsToggleButton::Redraw() { imageRef->sprite = IsOn() ? activeSprite : disableSprite; }

// Any volume but 0 counts as on.
bool SettingsSoundToggleButton::IsOn() const { return SoundPlayer::GetVolume() != 0; }
void SettingsSoundToggleButton::Switch(bool on) { SoundPlayer::SetVolume(on ? 1 : 0); }

bool SettingsVibrationToggleButton::IsOn() const { return SoundPlayer::GetVibrationState(); }
void SettingsVibrationToggleButton::Switch(bool on) { SoundPlayer::SetVibrationState(on); }

void SettingsLinkButton::Act() { App::GetDevice().OpenUrl(url); }

bool SettingsGDPRButton::IsActive() const { return AdsManager::IsGdprEnabled(); }
void SettingsGDPRButton::Act() { AdsManager::ShowConsentWindow(); }

bool ShareButton::IsActive() const { return ShareController::ShareData().isShareEnabled; }
void ShareButton::ShareDefaultMessage() { ShareController::ShareMessage(); }

}  // namespace wardsim
