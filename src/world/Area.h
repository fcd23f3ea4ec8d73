// An extension of the building, sold on its own scene pad. Buying it unlocks the room that the progression names.
#pragma once

#include <vector>

#include "world/PurchaseObject.h"

namespace wardsim {

class Zone;

class Area : public PurchaseObject {
public:
    int id = 0;
    Color areaColor;
    Ref<PurchaseAreaBehaviour> newAreaPurchaseAreaBehaviour;  // hidden until the guidance shows it
    Ref<Object> levelUnlockZone;                              // the barrier
    std::vector<Ref<Object>> onPurchaseEnableObjects;
    std::vector<Ref<Object>> onPurchaseDisableObjects;
    bool areaCalled = false;

    int Id() const { return id; }  // as a zone's

    void Initialize();
    void InitializePurchaseZone();
    void Unlock() override;
    void OnPurchaseCompleted() override;
    void UpdateEnvironmentOnAreaPurchase(bool atInitialize);
    static void UnlockZone(Zone& targetZone);

    void Load(const AreaSave& save);
    AreaSave Save() const { return {id, placedCurrencyAmount, isOpened, isUnlocked}; }

private:
    void OnCreate() override;
    Zone* NextZone() const;
};

}  // namespace wardsim
