/*
 * Keeps the value between 0 and the maximum, and its share of that in the image; a zero maximum
 * shows empty.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Image.h"

namespace wardsim {

void Slider::SetValue(float newValue) {
    value = std::clamp(newValue, 0.0f, maxValue);
    if (fill) fill->fillAmount = maxValue > 0 ? value / maxValue : 0;
}

void Slider::SetMaxValue(float newMax) {
    maxValue = std::max(newMax, 0.0f);
    SetValue(value);
}

}  // namespace wardsim
