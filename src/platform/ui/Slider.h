#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class Image;

// Shows a value between 0 and a maximum as the fill of an image. It takes no touches.
class Slider final : public Component {
public:
    Ref<Image> fill;

    float Value() const { return value; }
    float MaxValue() const { return maxValue; }
    void SetValue(float newValue);  // clamped
    void SetMaxValue(float newMax);

private:
    float value = 0;
    float maxValue = 1;
};

}  // namespace wardsim
