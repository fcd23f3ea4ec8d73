// The ways in which a floating text can appear, travel and go back to its pool.
#pragma once

#include <string_view>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace wardsim {

class CanvasGroup;
class Image;
class Text;

class FloatingTextBaseBehaviour : public Component {
public:
    Ref<Text> floatingText;
    Vec3 offset{0};  // the travel
    float time = 1;
    Ease easing = Ease::Linear;

    virtual void Activate(std::string_view text) = 0;

protected:
    Tween GrowFromNothing(float seconds) const;
    Tween Travel() const;  // and deactivate

    Vec3 defaultScale{1};

private:
    void OnCreate() override { defaultScale = GetObject().LocalScale(); }
};

class FloatingTextCreativeBehaviour : public FloatingTextBaseBehaviour {
public:
    float scaleTime = 0.3f;
    Curve scaleAnimationCurve{{0, 0}, {1, 1}};

    void Activate(std::string_view text) override;
};

// With one kind of label, the plain behaviour is the creative one.
using FloatingTextBehaviour = FloatingTextCreativeBehaviour;

class FloatingTextFollowBehaviour : public FloatingTextBaseBehaviour {
public:
    float scaleTime = 0.3f;
    Ease scaleEasing = Ease::BackOut;

    void Activate(std::string_view text) override;
};

// Lands large, shrinks to its own size after `delay`, and travels off after `disableDelay` more.
class FloatingTextHitBehaviour : public FloatingTextBaseBehaviour {
public:
    float delay = 0;
    float disableDelay = 0.3f;
    float scale = 1.5f;
    Ease scaleEasing = Ease::BackOut;

    void Activate(std::string_view text) override;
};

// An icon and a text in a container that travels and fades, from a point that may follow a target.
class FloatingTextUpgradesBehaviour : public FloatingTextBaseBehaviour {
public:
    Ref<Object> containerTransform;
    Ref<CanvasGroup> containerCanvasGroup;
    Ref<Image> iconImage;
    float fadeTime = 0.3f;
    Ease fadeEasing = Ease::Linear;

    void Activate(std::string_view text) override;
    void SetIconAndColor(Name icon, Color color);
    void FixToTarget(Object& target, Vec3 fromTarget);

private:
    void OnLateUpdate() override;

    Ref<Object> targetTransform;
    Vec3 targetOffset{0};
};

}  // namespace wardsim
