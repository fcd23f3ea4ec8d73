/*
 * Fills the image over one second, then asks for the ad once and idles until enabled again.
 * Enabling clears only `mustStop`; `Disable` is what empties the fill.
 */
#include "player/BoosterPadFiller.h"

#include "platform/ui/Image.h"
#include "player/RewardData.h"

namespace wardsim {
namespace {

constexpr float kFillTime = 1;

}  // namespace

void BoosterPadFiller::Disable() {
    state = 0;
    GetObject().Get<Image>().fillAmount = 0;
    SetActive(false);
}

void BoosterPadFiller::OnUpdate() {
    if (mustStop) return;
    if (state >= 1) {
        mustStop = true;
        rewardData->WatchAd();
        return;
    }
    state += Time::Delta() / kFillTime;
    GetObject().Get<Image>().fillAmount = Clamp01(state);
}

}  // namespace wardsim
