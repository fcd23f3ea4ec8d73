// Stands on a pad that a video can pay, and shows the main page's video button while the player is inside.
#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class IPurchaseObject;

class PurchaseAreaAdTrigger : public Component {
public:
    void Initialise(IPurchaseObject& target);
    void SetState(bool state);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void HideButton();

    Ref<IPurchaseObject> purchaseObject;
    bool isActive = false;
    bool isShowingButton = false;
};

}  // namespace wardsim
