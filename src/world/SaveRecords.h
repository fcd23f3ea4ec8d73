// The records nested in the "level" save object. Members are stored under their own names, in this order; a record
// that a zone has no use for is stored with its defaults. Paid and pile amounts never read back negative.
#pragma once

#include <vector>

namespace wardsim {

class JsonFields;

// One station.
struct TableSaveData {
    int placedCurrencyAmount = 0;
    bool isOpened = false;
    int upgradeLevel = 1;
    bool isUnlocked = false;
    int moneyStackAmount = 0;
    bool hasStaff = false;
    bool onceOpened = false;
    int soldItems = 0;

    void Fields(JsonFields& field);
};

// The hospital building, or the dispenser area.
struct PurchaseSave {
    int id = 0;
    int placedCurrencyAmount = 0;
    bool isOpened = false;

    void Fields(JsonFields& field);
    bool operator==(const PurchaseSave&) const = default;
};

// A treatment area with its chairs, or a group of changing rooms.
struct StationGroupSave {
    int id = 0;
    int placedCurrencyAmount = 0;
    bool isOpened = false;
    std::vector<TableSaveData> roomsSaveData;

    void Fields(JsonFields& field);
};

// An area, or an HR desk (whose id is always 0).
struct AreaSave {
    int id = 0;
    int placedCurrencyAmount = 0;
    bool isOpened = false;
    bool isUnlocked = false;

    void Fields(JsonFields& field);
};
using DeskSave = AreaSave;

struct RosterSave {
    int openedNurses = 0;
    int registrarNo = 0;  // not stored

    void Fields(JsonFields& field);
};

struct LevelUpSaveData {
    int currentLevel = 0;
    int currentStars = 0;

    void Fields(JsonFields& field);
    bool operator==(const LevelUpSaveData&) const = default;
};

// The format has room for it, but nothing fills it.
struct SaveData {
    int id = 0;
    int placedCurrencyAmount = 0;
    bool isOpened = false;
    bool isUnlocked = false;
    std::vector<TableSaveData> tablesSaveData;

    void Fields(JsonFields& field);
};

struct ZoneSave {
    int id = -1;  // a record whose id cannot be read belongs to no zone
    int placedCurrencyAmount = 0;
    bool isOpened = false;
    bool isUnlocked = false;
    SaveData zone;
    StationGroupSave serviceZone;
    StationGroupSave roomZone;
    DeskSave upgradeArea;
    RosterSave nurseSettings;
    TableSaveData counterSave;
    TableSaveData shopSave;
    PurchaseSave allDispensers;  // stored as "all_Dispensers"
    TableSaveData machineSave;

    void Fields(JsonFields& field);
};

}  // namespace wardsim
