/*
 * Slides a star-rating panel in, keeps the chosen number of stars in rated and acts on it when the
 * rate button is pressed. A high rating opens the store and closes the page at once, while a lower
 * one shows thanks and closes after a short timer. UIController hears of the opening and the
 * closing when the slides finish.
 */
#include "interface/UIRateUs.h"

#include "core/Sounds.h"
#include "core/UIController.h"
#include "interface/RateUsController.h"
#include "interface/UIGame.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/time/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "player/FloatingJoystick.h"

namespace wardsim {
namespace {

constexpr Vec2 kEntryPosition{0, -1500};
constexpr Vec2 kExitPosition{0, -2000};
constexpr float kBackdropAlpha = 0.8f;
constexpr float kShowSeconds = 0.4f;
constexpr float kHideSeconds = 0.5f;
constexpr float kStarSeconds = 0.2f;
constexpr float kThanksSeconds = 0.5f;
constexpr int kLeastGoodRating = 4;

}  // namespace

void UIRateUs::PlayShowAnimation() {
    UIController::GamePage<UIGame>().Joystick()->HideAndResetInput();
    starPanel->SetActive(true);
    thankYouPanel->SetActive(false);
    rateBtn->SetActive(false);
    for (Object* star : starTransforms) {
        star->SetLocalScale(0);
        // The star is drawn inside its button, so the button is found among its parents.
        star->FindInParents<Button>()->interactable = true;
    }

    TweenService::Fade(*fadeImage, kBackdropAlpha, kShowSeconds);
    panel->SetAnchoredPosition(kEntryPosition);
    slide = TweenService::AnchoredMove(*panel, {0, 0}, kShowSeconds).SetEase(Ease::SineOut).OnComplete([this] {
        UIController::OnPageOpened(*this);
    });
}

void UIRateUs::PlayHideAnimation() {
    slide.Kill();
    // Closing by hand during the thanks would otherwise let the timer hide the page a second time.
    closeTimer.Kill();
    TweenService::Fade(*fadeImage, 0, kHideSeconds);
    panel->SetAnchoredPosition({0, 0});
    // Unscaled, so the page can still close while the game's time is stopped.
    slide = TweenService::AnchoredMove(*panel, kExitPosition, kHideSeconds)
                .SetEase(Ease::SineIn)
                .SetUnscaled()
                .OnComplete([this] { UIController::OnPageClosed(*this); });
}

void UIRateUs::AddStar(int starNo) {
    rated = starNo;
    // A rating of 3 grows the stars at indices 0 to 2 and shrinks the rest, and 0 shrinks them
    // all.
    for (int i = 0; i < std::ssize(starTransforms); i++) {
        TweenService::Scale(*starTransforms[i], i < starNo ? 1.0f : 0.0f, kStarSeconds).SetEase(Ease::BackOut);
    }
}

void UIRateUs::RateButton() {
    SoundPlayer::PlaySound(Sounds::kButton);
    if (rated >= kLeastGoodRating) {
        RateUsController::OpenStore();
        RateUsController::Rate();
        HidePage();
        return;
    }
    starPanel->SetActive(false);
    thankYouPanel->SetActive(true);
    closeTimer = After(kThanksSeconds, [this] { HidePage(); });
}

void UIRateUs::CloseButton() {
    SoundPlayer::PlaySound(Sounds::kButton);
    HidePage();
}

}  // namespace wardsim
