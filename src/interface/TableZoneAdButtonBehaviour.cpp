/*
 * Places a video button near an object for sale and, after a rewarded video, pays the rest of its
 * price. Initialise sets the target, positions the button and fades it in; Follow works out the
 * position afresh from the target on each call. The isActive flag holds the wanted state, so
 * repeated Show or Hide calls don't restart a fade.
 */
#include "interface/TableZoneAdButtonBehaviour.h"

#include "core/Offers.h"
#include "core/UIController.h"
#include "core/WidgetRoom.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "world/IPurchaseObject.h"

namespace wardsim {
namespace {

constexpr Vec3 kOffsetPosition{0, 9, 3};
// In canvas units, the nearest first.
constexpr Vec2 kMoves[] = {{0, 0}, {0, 150}, {0, -150}, {180, 0}, {-180, 0}, {0, 300}, {0, -300}};

}  // namespace

void TableZoneAdButtonBehaviour::Initialise(IPurchaseObject& target) {
    purchaseObject = target;
    SetActive(true);
    // Cleared so that Show fades in again even if the button was already up for another target.
    isActive = false;
    canvasGroup->alpha = 0;
    Follow();
    Show();
}

void TableZoneAdButtonBehaviour::Show() {
    if (std::exchange(isActive, true)) return;
    FadeTo(1, 0.3f).SetEase(Ease::QuintOut);
}

void TableZoneAdButtonBehaviour::Hide() {
    if (!std::exchange(isActive, false)) return;
    // The object is switched off only after the fade, which would otherwise go unseen.
    FadeTo(0, 0.2f).SetEase(Ease::QuintIn).OnComplete([this] { SetActive(false); });
}

void TableZoneAdButtonBehaviour::OnButtonClick() {
    Offers::WatchVideo(*this, [this] {
        // The target is captured here because Initialise could replace the member before the next
        // frame.
        AfterOneFrame([target = purchaseObject] {
            if (!target || target->IsOpened()) return;  // money got there first
            target->PlaceCurrency(target->RemainingAmount());
            target->OnPurchaseCompleted();
        });
        Hide();
    });
}

void TableZoneAdButtonBehaviour::Follow() {
    if (!purchaseObject) return;
    const Vec3 pixels = UIController::FixUIElementToWorld(purchaseObject->Transform(), kOffsetPosition);
    const RectTransform& rect = GetObject().Get<RectTransform>();
    rect.SetScreenPosition(pixels);
    WidgetRoom::Settle(rect, rect.AnchoredPosition(), kMoves, place);
}

Tween TableZoneAdButtonBehaviour::FadeTo(float alpha, float duration) {
    fadeTweenCase.Kill();
    fadeTweenCase = TweenService::Fade(*canvasGroup, alpha, duration);
    return fadeTweenCase;
}

}  // namespace wardsim
