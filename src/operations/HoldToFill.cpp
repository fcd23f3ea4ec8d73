/*
 * Moves the ring's fill up or down every frame and starts the video request when it is full.
 */
#include "operations/HoldToFill.h"

#include "platform/ui/Image.h"
#include "services/AdsHandler.h"

namespace wardsim {

void HoldToFill::ResetFill() {
    isHeld = false;
    fillImage->fillAmount = 0;
}

void HoldToFill::FillComplete() {
    ResetFill();
    AdsHandler::ShowRewardedVideo(*this, [this] { OnReward(); }, [this] { ResetFill(); });
}

void HoldToFill::OnUpdate() {
    float& fill = fillImage->fillAmount;
    // At 0.5 a second an empty ring fills in two seconds.
    fill = Clamp01(fill + (isHeld ? fillSpeed : -fillSpeed) * Time::Delta());
    if (isHeld && fill >= 1) FillComplete();
}

}  // namespace wardsim
