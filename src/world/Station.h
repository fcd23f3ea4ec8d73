// A purchase object with a model and a money pile, saved as a TableSaveData: a changing room, a treatment chair, the
// reception desk, the shop.
#pragma once

#include "world/MoneyStackBehaviour.h"
#include "world/PurchaseObject.h"

namespace wardsim {

class Station : public PurchaseObject, public MoneyStackOwner {
public:
    Ref<Object> graphicsObject;
    Ref<MoneyStackBehaviour> moneyStackBehaviour;  // may be absent

    MoneyStackBehaviour* GetMoneyStack() const { return moneyStackBehaviour; }
    void OnMoneyAdded(int amount, bool byStaff);

    // Paid amount, opened, unlocked and the pile's amount.
    virtual void Load(const TableSaveData& save);
    virtual TableSaveData Save() const;

protected:
    // Binds the pile, if there is one. Safe to repeat: the saved amount comes back only the first time.
    void InitialiseMoneyStack(bool restoreSavedAmount);
};

}  // namespace wardsim
