// A timed fill on an image, which completes a purchase when it is full.
#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class IPurchaseObject;

class WashingMachineUpgradeFiller : public Component {
public:
    float duration = 2;

    void Initialize(IPurchaseObject& target);
    void StartFilling() { isFilling = true; }
    void StopFilling() { isFilling = false; }
    void ResetFill();
    void Disable();
    void ShowUpgradeReward();

private:
    void OnEnable() override { ResetFill(); }
    void OnUpdate() override;

    Ref<IPurchaseObject> targetPurchaseObject;
    float state = 0;
    bool isFilling = false;
};

}  // namespace wardsim
