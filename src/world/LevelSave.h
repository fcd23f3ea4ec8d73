// The save object "level": the whole hospital. It is rebuilt from the live level before every write, and applied once,
// when the level starts.
#pragma once

#include <vector>

#include "core/ISaveObject.h"
#include "platform/scene/Ref.h"
#include "world/SaveRecords.h"

namespace wardsim {

class Level;

class LevelSave : public ISaveObject {
public:
    static constexpr const char* kKey = "level";

    int currentLevelID = 0;
    std::vector<ZoneSave> zoneSaves;
    std::vector<AreaSave> areaSaves;
    PurchaseSave shopSaveData;
    LevelUpSaveData levelUpSaveData;

    void Apply(Level& level) const;
    void Link(Level& level);  // until then a flush leaves the record as it is

    void Fields(JsonFields& field) override;
    void Flush() override;

private:
    Ref<Level> linkedLevel;
};

}  // namespace wardsim
