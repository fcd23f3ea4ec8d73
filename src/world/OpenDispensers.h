// The one purchase that brings the lobby's clothes machine and robe hanger.
#pragma once

#include <vector>

#include "world/PurchaseObject.h"

namespace wardsim {

class Zone;

class OpenDispensers : public PurchaseObject {
public:
    std::vector<Ref<Object>> graphicsObjects;  // each carries a DispenserBuilding

    void Initialise(Zone& owner);
    void CreatePurchaseZone(bool animation);
    void ActivateWithAnimation();
    void OnPurchaseCompleted() override;

    void Load(const PurchaseSave& save) { LoadPurchase(save); }
    PurchaseSave Save() const { return SavePurchase(); }

private:
    Ref<Zone> zone;
};

}  // namespace wardsim
