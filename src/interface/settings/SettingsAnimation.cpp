/*
 * Brings the settings buttons in one by one and takes them out in reverse order, as coroutines
 * that finish once the last tween has ended. The base class handles order, delays and activation,
 * while the fade, position and scale variants supply the tween for a single button. Init must run
 * first, since Show and Hide read the panel it stores.
 */
#include "interface/settings/SettingsAnimation.h"

#include "interface/settings/SettingsButtons.h"
#include "interface/settings/SettingsPanel.h"
#include "platform/time/TweenService.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace wardsim {

void SettingsAnimation::Init(SettingsPanel& panel) {
    settingsPanel = &panel;
    for (const SettingsButtonBase* button : panel.settingsButtons) {
        if (button) AddExtraComponents(button->GetObject());
    }
}

// With an initialDelay of 0.1 and an elementDelay of 0.05, the third button shown starts no sooner
// than 0.2 s in.
Sequence SettingsAnimation::Show() {
    co_await Seconds(initialDelay);
    Tween last;
    for (size_t i = 0; i < settingsPanel->settingsButtons.size(); i++) {
        const SettingsButtonBase* button = settingsPanel->settingsButtons[i];
        if (!button || !button->IsActive()) continue;
        // Placed before ShowButton, because the position variant takes the current position as the
        // button's home. The index counts skipped entries too, so their places stay free.
        button->GetRect().SetAnchoredPosition(settingsPanel->ButtonPosition(i));
        button->SetActive(true);
        // Waiting on the last tween is enough, as the variants give their tweens one shared
        // duration and the last one starts latest.
        last = ShowButton(button->GetRect()).SetEase(showEasing);
        co_await Seconds(elementDelay);
    }
    while (last.IsActive()) co_await NextFrame();
}

Sequence SettingsAnimation::Hide() {
    co_await Seconds(initialDelay);
    Tween last;
    // The test comes before the decrement takes effect in the body: three buttons give 2, 1, 0,
    // and an empty list ends without using a wrapped index.
    for (size_t i = settingsPanel->settingsButtons.size(); i-- > 0;) {
        const SettingsButtonBase* button = settingsPanel->settingsButtons[i];
        if (!button || !button->IsActive()) continue;
        // Deactivated only when its tween completes, or the button would vanish before the
        // animation could be seen.
        last = HideButton(button->GetRect()).SetEase(hideEasing).OnComplete([button] { button->SetActive(false); });
        co_await Seconds(elementDelay);
    }
    while (last.IsActive()) co_await NextFrame();
}

// Reuses a CanvasGroup the button already has and adds one otherwise. ShowButton and HideButton
// rely on its being there.
void SettingsFadeAnimation::AddExtraComponents(Object& button) {
    auto* group = button.Find<CanvasGroup>();
    (group ? *group : button.Add<CanvasGroup>()).alpha = 0;
}

Tween SettingsFadeAnimation::ShowButton(RectTransform& button) {
    auto& group = button.GetObject().Get<CanvasGroup>();
    group.alpha = 0;
    return TweenService::Fade(group, 1, elementDuration);
}

Tween SettingsFadeAnimation::HideButton(RectTransform& button) {
    return TweenService::Fade(button.GetObject().Get<CanvasGroup>(), 0, elementDuration);
}

// Jumps aside by offsetPosition and slides back: with home x at 100 and an offset of 300, it moves
// from 400 to 100.
Tween SettingsPositionAnimation::ShowButton(RectTransform& button) {
    const Vec2 home = button.AnchoredPosition();
    button.SetAnchoredPosition(home + Vec2(offsetPosition, 0));
    return TweenService::AnchoredMove(button, home, elementDuration);
}

// Leaves the button off its home. Show puts it back before the next slide, otherwise the offset
// would add up.
Tween SettingsPositionAnimation::HideButton(RectTransform& button) {
    return TweenService::AnchoredMove(button, button.AnchoredPosition() + Vec2(offsetPosition, 0), elementDuration);
}

Tween SettingsScaleAnimation::ShowButton(RectTransform& button) {
    // Starts from nothing whatever scale an earlier animation left.
    button.GetObject().SetLocalScale(0);
    return TweenService::Scale(button.GetObject(), 1, elementDuration);
}

Tween SettingsScaleAnimation::HideButton(RectTransform& button) {
    return TweenService::Scale(button.GetObject(), 0, elementDuration);
}

}  // namespace wardsim
