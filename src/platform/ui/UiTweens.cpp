/*
 * Turns each widget tween into a call on the general tween service: plain fields are written
 * directly through Field, while a move goes through the object and a slider through its setter.
 */
#include "platform/ui/UiTweens.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace wardsim::TweenService {
namespace {

// The field is the owner's, so the tween ends before the field goes.
template <class T>
Tween Field(const Component& owner, T& field, T to, float duration) {
    return Value(owner, field, to, duration, [&field](T value) { field = value; });
}

}  // namespace

Tween Fade(CanvasGroup& group, float to, float duration) { return Field(group, group.alpha, to, duration); }
Tween Fade(Graphic& graphic, float to, float duration) { return Field(graphic, graphic.color.a, to, duration); }
// Covers alpha too, so a Fade running on the same graphic writes the same color.a.
Tween Tint(Graphic& graphic, Color to, float duration) { return Field(graphic, graphic.color, to, duration); }
Tween Fill(Image& image, float to, float duration) { return Field(image, image.fillAmount, to, duration); }
Tween AnchoredMove(RectTransform& rect, Vec2 to, float duration) {
    return LocalMove(rect.GetObject(), Vec3(to, 0), duration);
}
Tween PreferredHeight(LayoutElement& element, float to, float duration) {
    return Field(element, element.preferredHeight, to, duration);
}
Tween SliderValue(Slider& slider, float to, float duration, bool wholeNumbers) {
    // Rounding touches only what the slider is given, not the value being tweened: from 0 to 3,
    // 1.4 sets 1 and 1.6 sets 2.
    return Value(slider, slider.Value(), to, duration,
                 [&slider, wholeNumbers](float value) { slider.SetValue(wholeNumbers ? std::round(value) : value); });
}

}  // namespace wardsim::TweenService
