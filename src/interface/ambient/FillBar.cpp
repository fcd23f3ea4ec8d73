/*
 * Moves the fill and the mask by one shared fraction, so they stay together and finish together.
 */
#include "interface/ambient/FillBar.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace wardsim {
namespace {

constexpr float kFillSeconds = 7;

}  // namespace

Sequence FillBar::Fill() {
    Image& image = GetObject().Get<Image>();
    const float startFill = image.fillAmount;
    const Vec2 startPosition = scissor->AnchoredPosition();
    // Both start from where they stand: a fill of 0.4 reaches 0.7 after 3.5 s.
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        const float t = Clamp01(elapsed / kFillSeconds);
        image.fillAmount = Lerp(startFill, 1.0f, t);
        scissor->SetAnchoredPosition(Lerp(startPosition, kMaskEnd, t));
        // Clamp01 yields exactly 1 at the end, so the equality is met.
        if (t == 1) co_return;
        co_await NextFrame();
    }
}

}  // namespace wardsim
