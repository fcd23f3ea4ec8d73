#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/Image.h"

namespace wardsim {

// The root of a view that a native ad fills. With no real service, only a test delivers one.
class NativeAdHolder final : public Component {
public:
    Ref<Image> iconImage;
    Event<> onAdLoaded;

    // An ad may come without an icon.
    void Deliver(Name icon) {
        if (iconImage) iconImage->sprite = icon;
        onAdLoaded();
    }
};

}  // namespace wardsim
