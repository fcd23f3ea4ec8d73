/*
 * Carries a station's paid amount, flags and pile amount to and from its save record, and passes
 * earnings and set-up to its pile when it has one.
 */
#include "world/Station.h"

namespace wardsim {

void Station::OnMoneyAdded(int amount, bool byStaff) {
    if (moneyStackBehaviour) moneyStackBehaviour->AddMoney(amount, byStaff);
}

void Station::Load(const TableSaveData& save) {
    LoadPurchase(save);
    isUnlocked = save.isUnlocked;
    moneyStackAmount = save.moneyStackAmount;
}

TableSaveData Station::Save() const {
    // Fields not named here keep the record's defaults, such as upgradeLevel 1, so an override has
    // to fill in its own.
    return {.placedCurrencyAmount = placedCurrencyAmount,
            .isOpened = isOpened,
            .isUnlocked = isUnlocked,
            .moneyStackAmount = moneyStackAmount};
}

void Station::InitialiseMoneyStack(bool restoreSavedAmount) {
    if (moneyStackBehaviour) moneyStackBehaviour->Initialise(*this, restoreSavedAmount);
}

}  // namespace wardsim
