// The tween service's operations on widgets. To scale or turn one, tween its Object.
#pragma once

#include "platform/base/Color.h"
#include "platform/time/TweenService.h"

namespace wardsim {

class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class RectTransform;
class Slider;

namespace TweenService {

Tween Fade(CanvasGroup& group, float to, float duration);
Tween Fade(Graphic& graphic, float to, float duration);
Tween Tint(Graphic& graphic, Color to, float duration);
Tween Fill(Image& image, float to, float duration);
Tween AnchoredMove(RectTransform& rect, Vec2 to, float duration);
Tween PreferredHeight(LayoutElement& element, float to, float duration);
Tween SliderValue(Slider& slider, float to, float duration, bool wholeNumbers = false);

}  // namespace TweenService
}  // namespace wardsim
