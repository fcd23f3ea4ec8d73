#pragma once

#include "operations/HoldToFill.h"

namespace wardsim {

class IPurchaseObject;

// On the washing machine's upgrade pad, beside its trigger: the player fills it, and the video buys the stage.
class FillOnTrigger final : public HoldToFill {
public:
    void Initialize(IPurchaseObject& purchaseObject);
    void ShowUpgradeReward();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnReward() override { ShowUpgradeReward(); }

    Ref<IPurchaseObject> targetPurchaseObject;
};

}  // namespace wardsim
