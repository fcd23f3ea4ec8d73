#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class CanvasGroup;
class Image;

// The fill bar that times a station's step.
class WaitingIndicatorBehaviour final : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> fillbarImage;
    bool speedUp = false;  // ten times as fast; never reset here

    // The caller activates the object first. From a fill of 0 the bar fills up, from any other it drains. At the end
    // it calls back, and then disables itself.
    void Initialise(float seconds, Action onComplete, float startFill);
    void Disable();  // stops without calling back, fades out and deactivates

    bool IsActive() const { return isActive; }

private:
    void OnUpdate() override;

    bool isActive = false;
    bool drains = false;
    float state = 0;
    float duration = 0;
    Action completeCallback;
    Tween fade;
};

}  // namespace wardsim
