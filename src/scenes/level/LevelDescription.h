// A level as its files describe it: the floor plan, the prices and how the hospital opens up. Reading checks each file
// and how they fit together, and a fault names its file and key.
#pragma once

#include "platform/base/Data.h"
#include "scenes/level/Economy.h"
#include "scenes/level/FloorPlan.h"
#include "world/Progression.h"

namespace wardsim {

struct LevelDescription {
    struct Files {
        Data floorPlan;
        Data economy;
        Data progression;

        static Files FromAssets();  // floorplan.json, economy.json and progression.json
    };

    static LevelDescription Read(const Files& files);

    Progression progression;
    Economy economy;
    FloorPlan plan;
};

}  // namespace wardsim
