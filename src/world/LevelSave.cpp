#include "world/LevelSave.h"

#include "core/SaveController.h"
#include "world/Area.h"
#include "world/Level.h"
#include "world/LevelUpManager.h"
#include "world/PurchaseShop.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

template <class Record, class Owner>
void LoadById(const std::vector<Record>& records, const std::vector<Ref<Owner>>& owners) {
    for (const Record& record : records) {
        const auto owner = std::ranges::find(owners, record.id, [](const Ref<Owner>& each) { return each->Id(); });
        if (owner != owners.end()) (*owner)->Load(record);
    }
}

template <class Record, class Owner>
void SaveAll(std::vector<Record>& records, const std::vector<Ref<Owner>>& owners) {
    records.clear();
    for (const Ref<Owner>& owner : owners) records.push_back(owner ? owner->Save() : Record{});
}

}  // namespace

// A record without zones is a new one, or one that has lost them, and then the rest of it does not fit the scene: a
// building without its lobby, for one, would leave nothing to earn the next purchase with.
void LevelSave::Apply(Level& level) const {
    if (zoneSaves.empty()) {
        if (!areaSaves.empty() || shopSaveData != PurchaseSave{} || levelUpSaveData != LevelUpSaveData{}) {
            SaveController::NoteUnusable("level: a hospital without its zones, which starts anew");
        }
        return;
    }

    if (level.shopEntrance) level.shopEntrance->Load(shopSaveData);
    if (shopSaveData.isOpened) {
        LoadById(zoneSaves, level.zones);
        LoadById(areaSaves, level.areas);
    }
    if (level.levelUpManager) level.levelUpManager->Load(levelUpSaveData);
}

void LevelSave::Link(Level& level) { linkedLevel = level; }

void LevelSave::Fields(JsonFields& field) {
    field("CurrentLevelID", currentLevelID)("ZoneSaves", zoneSaves)("AreaSaves", areaSaves);
    field("ShopsaveData", shopSaveData)("levelUpSaveData", levelUpSaveData);
}

void LevelSave::Flush() {
    const Level* level = linkedLevel;
    if (!level) return;

    SaveAll(zoneSaves, level->zones);
    SaveAll(areaSaves, level->areas);
    if (level->shopEntrance) shopSaveData = level->shopEntrance->Save();
    if (level->levelUpManager) levelUpSaveData = level->levelUpManager->Save();
}

}  // namespace wardsim
