/*
 * Holds a counter's cached components, its fade, its countdown and the currency it shows.
 * DisableAfter starts the countdown, ResetDisable begins it again and KillDisable cancels it.
 */
#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class CanvasGroup;
class Image;
class LayoutElement;
class Text;
struct Currency;

// One counter. Its object also holds a CanvasGroup and a LayoutElement.
class CurrencyUI : public Component {
public:
    Ref<Text> text;
    Ref<Image> icon;

    void Initialise(const Currency& shown);
    void Redraw();
    void SetAmount(int amount);

    void Show();
    void ShowImmediately();
    void Hide();
    void Clear();  // stops a fade

    void DisableAfter(float delay, Action callback);
    void ResetDisable();
    void KillDisable();

    // Still true during Hide, which deactivates the object only after its last tween.
    bool IsVisible() const { return GetObject().IsActive(); }
    const Currency* GetCurrency() const { return currency; }

private:
    Ref<CanvasGroup> canvasGroup;
    Ref<LayoutElement> layoutElement;
    Tween fadeTween;
    Tween disableTween;
    Action onDisabled;
    // Not owned. It points at the caller's Currency, which must stay at the same address while the
    // panel is in use.
    const Currency* currency = nullptr;
};

}  // namespace wardsim
