#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class CanvasGroup;
class NativeAdHolder;

// On a native-ad view: shows the ad's big image only when the ad has no icon.
class CheckLogo : public Component {
public:
    Ref<NativeAdHolder> nativeAdHolder;  // or the nearest one above
    Ref<CanvasGroup> bigImageGroup;

private:
    void OnCreate() override;
    void OnNativeAdLoaded();
    Sequence CheckAdLogoCreative();
    void ShowBigImage(bool shown) const;
};

}  // namespace wardsim
