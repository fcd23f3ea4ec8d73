// The hospital building: the first purchase, paid from the starter money beside its pad. It initialises the zones.
#pragma once

#include "world/MoneyStackBehaviour.h"
#include "world/PurchaseObject.h"

namespace wardsim {

class HospitalEnvironmentOnOff;

class PurchaseShop : public PurchaseObject, public MoneyStackOwner {
public:
    static constexpr int kStarterMoney = 350;
    static constexpr float kBuildingScale = 11.7f;

    Ref<Object> trees;
    Ref<Object> graphicsObject;
    Ref<HospitalEnvironmentOnOff> envOnOff;
    Ref<MoneyStackBehaviour> moneyStackBehaviour;  // a child of this object
    Color purchaseZoneColor;

    void Initialise(bool openingAnimation);
    void CreatePurchaseZone(bool animation);
    void ActivateWithAnimation();
    void OnPurchaseCompleted() override;

    void Load(const PurchaseSave& save) { LoadPurchase(save); }
    PurchaseSave Save() const { return SavePurchase(); }

private:
    void ShowBuilding();
};

}  // namespace wardsim
