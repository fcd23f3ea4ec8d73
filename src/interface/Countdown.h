#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class Image;
class Text;

// Minutes and seconds beside a draining ring. It belongs on an object that stays active, not on `status`.
class Countdown final : public Component {
public:
    Ref<Object> status;  // shown while it runs
    Ref<Text> timer;
    Ref<Image> circle;

    // Optional: a picture that changes for the last ten seconds.
    Ref<Image> image;
    Name calmSprite;
    Name urgentSprite;

    // Replaces a countdown that is still running, and its action.
    void Begin(int seconds, Action onEnded = {});

private:
    Sequence Run(int seconds, Action onEnded);
    void Show(int remaining);

    SequenceHandle running;
    Tween drain;
};

}  // namespace wardsim
