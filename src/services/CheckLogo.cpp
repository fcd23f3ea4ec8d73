/*
 * Listens for the holder's loaded event and, half a second after a load, shows the big image group
 * if the icon image still has no sprite. The sprite is cleared at creation, so one found by the
 * check was set afterwards.
 */
#include "services/CheckLogo.h"

#include "platform/base/Log.h"
#include "platform/sdk/NativeAdHolder.h"
#include "platform/ui/CanvasGroup.h"

namespace wardsim {
namespace {
constexpr float kCheckDelay = 0.5f;
}

void CheckLogo::OnCreate() {
    if (!nativeAdHolder) {
        nativeAdHolder = GetObject().FindInParents<NativeAdHolder>();
        if (nativeAdHolder) Log::Trace("Assigned NativeAdHolder at runtime");
    }
    ShowBigImage(false);
    if (!nativeAdHolder) {
        Log::Warning("Assign a NativeAdHolder to the native-ad view {}", GetObject().name.Text());
        return;
    }
    nativeAdHolder->onAdLoaded.Add(*this, &CheckLogo::OnNativeAdLoaded);
    if (nativeAdHolder->iconImage) nativeAdHolder->iconImage->sprite = {};
}

void CheckLogo::OnNativeAdLoaded() {
    ShowBigImage(false);
    Start(CheckAdLogoCreative());
}

Sequence CheckLogo::CheckAdLogoCreative() {
    co_await Seconds(kCheckDelay);
    if (nativeAdHolder && nativeAdHolder->iconImage) ShowBigImage(!nativeAdHolder->iconImage->sprite);
}

// Hiding only sets the alpha to 0 and leaves the object active; showing also activates it, since
// alpha alone cannot reveal an inactive object.
void CheckLogo::ShowBigImage(bool shown) const {
    if (!bigImageGroup) return;
    bigImageGroup->alpha = shown ? 1 : 0;
    if (shown) bigImageGroup->SetActive(true);
}

}  // namespace wardsim
