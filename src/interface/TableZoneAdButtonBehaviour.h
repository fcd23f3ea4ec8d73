// The main page's button that floats over a purchase object, and buys it for a rewarded video.
#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class CanvasGroup;
class IPurchaseObject;

class TableZoneAdButtonBehaviour : public Component {
public:
    Ref<CanvasGroup> canvasGroup;

    void Initialise(IPurchaseObject& target);
    void Show();
    void Hide();
    void OnButtonClick();
    bool IsActive() const { return isActive; }

private:
    void OnLateUpdate() override { Follow(); }
    void Follow();
    Tween FadeTo(float alpha, float duration);

    Ref<IPurchaseObject> purchaseObject;
    Tween fadeTweenCase;
    bool isActive = false;
    size_t place = 0;  // of its moves about the point that it floats over
};

}  // namespace wardsim
