#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// The pop-in and pop-out of a panel. Starting one cuts the other short, and drops its callback.
class UIScalableObject {
public:
    float showHideDuration = 0.55f;
    Ref<Object> rect;

    void Show(bool immediately, float scaleMultiplier);
    void Hide(bool immediately, float scaleMultiplier, Action onCompleted = {});

private:
    void ScaleThrough(float peak, float firstShare, float end, Action onCompleted);

    Tween scaling;
};

}  // namespace wardsim
