/*
 * Runs one counter's text, fades and countdown to hiding. Initialise comes first, since it fetches
 * the components and the currency that the other methods use. The fade and the countdown are
 * separate tweens, so Clear can stop a fade without cancelling the hiding that is due.
 */
#include "core/CurrencyUI.h"

#include "core/CurrenciesHelper.h"
#include "core/Currency.h"
#include "core/UIHelper.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace wardsim {
namespace {
constexpr float kFadeTime = 0.3f;
}

void CurrencyUI::Initialise(const Currency& shown) {
    canvasGroup = GetObject().Get<CanvasGroup>();
    layoutElement = GetObject().Get<LayoutElement>();
    currency = &shown;
    canvasGroup->alpha = 0;
    // Hide shrinks the height to 0, so a panel that is used again needs it restored.
    layoutElement->preferredHeight = UIHelper::kPanelHeight;
    Redraw();
}

void CurrencyUI::Redraw() { SetAmount(currency->Amount()); }

void CurrencyUI::SetAmount(int amount) { text->SetText(CurrenciesHelper::Format(amount)); }

void CurrencyUI::Show() {
    SetActive(true);
    Clear();
    fadeTween = TweenService::Fade(*canvasGroup, 1, kFadeTime);
}

void CurrencyUI::ShowImmediately() {
    Clear();
    SetActive(true);
    canvasGroup->alpha = 1;
}

void CurrencyUI::Hide() {
    Clear();
    fadeTween = TweenService::Fade(*canvasGroup, 0, kFadeTime).OnComplete([this] {
        // Takes the fade's place in fadeTween, so Clear can stop the hiding in either half. The
        // object goes inactive after 0.3 + 0.3 seconds.
        fadeTween = TweenService::PreferredHeight(*layoutElement, 0, kFadeTime).SetEase(Ease::QuadOut);
        fadeTween.OnComplete([this] { SetActive(false); });
    });
}

void CurrencyUI::Clear() { fadeTween.Kill(); }

void CurrencyUI::DisableAfter(float delay, Action callback) {
    onDisabled = std::move(callback);
    disableTween = After(delay, [this] {
        Hide();
        onDisabled();
    });
}

// Gives the full delay again: restarted 7 seconds into a delay of 10, the panel has another 10 to
// go.
void CurrencyUI::ResetDisable() { disableTween.Restart(); }

void CurrencyUI::KillDisable() { disableTween.Kill(); }

}  // namespace wardsim
