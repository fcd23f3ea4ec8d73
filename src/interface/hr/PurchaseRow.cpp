/*
 * Handles the fading and the payment buttons that hiring rows and upgrade rows have in common.
 * Derived rows call ShowButtons or HideButtons as they redraw, and the list can fade its rows in
 * one after another.
 */
#include "interface/hr/PurchaseRow.h"

#include "core/CurrenciesController.h"
#include "core/CurrenciesHelper.h"
#include "core/Offers.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace wardsim {
namespace {

constexpr float kFirstRowDelay = 0.2f;
constexpr float kRowDelay = 0.09f;
constexpr float kFadeSeconds = 0.6f;

}  // namespace

// Row 0 starts after 0.2 s and row 2 after 0.38 s, finishing at 0.98 s.
void PurchaseRow::FadeIn(size_t rowIndex, float alpha) {
    SetAlpha(0);
    fade = TweenService::Fade(*canvasGroup, alpha, kFadeSeconds)
               .SetDelay(kFirstRowDelay + kRowDelay * static_cast<float>(rowIndex))
               .SetEase(Ease::SineOut);
}

void PurchaseRow::SetAlpha(float alpha) {
    // A fade left running would overwrite the alpha set here.
    fade.Kill();
    canvasGroup->alpha = alpha;
}

void PurchaseRow::NameButtons(const std::string& row) const {
    buttonImage->GetObject().name = row + " Money";
    adsButtonObject->name = row + " Video";
    skipItBtn->name = row + " Ticket";
}

// Too little money dims the button but leaves it visible. The video and ticket buttons exclude
// each other: holding a ticket replaces the video offer. Both states are read once, so call this
// again when the balance or the tickets change.
void PurchaseRow::ShowButtons(int price) {
    const bool affordable = CurrenciesController::HasAmount(Currency::Type::Money, price);
    buttonImage->SetActive(true);
    buttonImage->sprite = affordable ? buttonActiveSprite : buttonDisableSprite;
    priceCanvasGroup->alpha = affordable ? 1 : kDimmed;
    priceText->SetText(CurrenciesHelper::Format(price));
    adsButtonObject->SetActive(!Offers::HasTicket());
    skipItBtn->SetActive(Offers::HasTicket());
}

void PurchaseRow::HideButtons() {
    buttonImage->SetActive(false);
    adsButtonObject->SetActive(false);
    skipItBtn->SetActive(false);
}

}  // namespace wardsim
