#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class Image;
class Text;

// A "+N" label that pulses, ever more eagerly, until it is sent flying. Its object has a RectTransform and a
// CanvasGroup.
class FlyingTextBehavior final : public Component {
public:
    Ref<Text> text;
    Ref<Image> image;
    Curve scaleAnimationCurve;
    int order = 0;

    void Init(Object& parent, Name icon, Vec2 position);
    void UpdateText(int newAmount);
    void Fly(Vec2 finalPosition, Action onComplete);

    int Amount() const { return amount; }

private:
    void OnUpdate() override;

    int amount = 0;
    double startTime = 0;
    bool isAlive = false;
};

}  // namespace wardsim
