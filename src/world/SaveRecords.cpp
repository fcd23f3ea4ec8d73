/*
 * Pairs each member of the saved records with its JSON key by handing both to a JsonFields, record
 * by record. Paid amounts, piles, stars, sold items and opened nurses go through Amount, which
 * raises a negative value to zero; ids, flags and levels are passed as they are.
 */
#include "world/SaveRecords.h"

#include <algorithm>

#include "core/JsonFields.h"

namespace wardsim {
namespace {

// The clamp comes after the field call, so it works on the value just read: a stored -50 becomes
// 0, and 50 stays 50.
void Amount(JsonFields& field, const char* key, int& amount) {
    field(key, amount);
    amount = std::max(amount, 0);
}

// Most records start alike.
template <class Record>
void PurchaseFields(JsonFields& field, Record& record) {
    // The records share no base class; the template accepts whichever has these three members.
    field("id", record.id);
    Amount(field, "placedCurrencyAmount", record.placedCurrencyAmount);
    field("isOpened", record.isOpened);
}

}  // namespace

// The strings are the save format. A renamed key would no longer match what existing saves hold.
void TableSaveData::Fields(JsonFields& field) {
    Amount(field, "placedCurrencyAmount", placedCurrencyAmount);
    field("isOpened", isOpened)("upgradeLevel", upgradeLevel)("isUnlocked", isUnlocked);
    Amount(field, "moneyStackAmount", moneyStackAmount);
    field("hasStaff", hasStaff)("onceOpened", onceOpened);
    Amount(field, "soldItems", soldItems);
}

void PurchaseSave::Fields(JsonFields& field) { PurchaseFields(field, *this); }

void StationGroupSave::Fields(JsonFields& field) {
    PurchaseFields(field, *this);
    field("roomsSaveData", roomsSaveData);
}

void AreaSave::Fields(JsonFields& field) {
    PurchaseFields(field, *this);
    field("isUnlocked", isUnlocked);
}

void RosterSave::Fields(JsonFields& field) { Amount(field, "openedNurses", openedNurses); }

void LevelUpSaveData::Fields(JsonFields& field) {
    field("currentLevel", currentLevel);
    Amount(field, "currentStars", currentStars);
}

void SaveData::Fields(JsonFields& field) {
    PurchaseFields(field, *this);
    field("isUnlocked", isUnlocked)("tablesSaveData", tablesSaveData);
}

void ZoneSave::Fields(JsonFields& field) {
    PurchaseFields(field, *this);
    field("isUnlocked", isUnlocked)("zone", zone)("serviceZone", serviceZone)("roomZone", roomZone);
    field("upgradeArea", upgradeArea)("nurseSettings", nurseSettings)("counterSave", counterSave);
    field("shopSave", shopSave)("all_Dispensers", allDispensers)("machineSave", machineSave);
}

}  // namespace wardsim
