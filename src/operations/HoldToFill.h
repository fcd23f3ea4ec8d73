#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class Image;

// A video pad. Standing on it fills a ring and leaving drains it; a full ring empties at once and asks for a rewarded
// video. To ask again, the player steps off and on.
class HoldToFill : public Component {
public:
    Ref<Image> fillImage;
    float fillSpeed = 0.5f;  // a second, both ways

    void StartFilling() { isHeld = true; }
    void StopFilling() { isHeld = false; }
    void ResetFill();

protected:
    virtual void FillComplete();
    virtual void OnReward() = 0;

private:
    void OnUpdate() override;

    bool isHeld = false;
};

}  // namespace wardsim
