/*
 * Logs a promotion click, even with no link to open, and blinks a link button.
 */
#include "services/CrossPromotion.h"

#include "platform/host/App.h"
#include "services/Analytics.h"

namespace wardsim {

void CrossPromotion::OpenCrossPromotionLink() const {
    Analytics::LogEvent("CpiconClicked");
    if (!crossPromotionLink.empty()) App::GetDevice().OpenUrl(crossPromotionLink);
}

Sequence GameLinkButtonDisplayer::Blink() const {
    // Starts with false: the first wait ends by hiding the button, the second by showing it.
    for (bool shown = false;; shown = !shown) {
        co_await Seconds(stayDelay);
        button->SetActive(shown);
    }
}

}  // namespace wardsim
