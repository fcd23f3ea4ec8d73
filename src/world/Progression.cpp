/*
 * Answers questions about a zone by searching the lists of the current level's progression.
 * Current dereferences the current level, so one must exist before it is called.
 */
#include "world/Progression.h"

#include <algorithm>

#include "world/Level.h"
#include "world/LevelController.h"

namespace wardsim {

const Progression& Progression::Current() { return LevelController::CurrentLevel()->progression; }

bool Progression::LeadsToWing(int zoneId) const { return std::ranges::count(wings, zoneId, &Wing::after) > 0; }

bool Progression::IsOpenedByLevel(int zoneId) const {
    return zoneId == gatedZone || std::ranges::count(wings, zoneId, &Wing::opens) > 0;
}

bool Progression::SwitchesScenery(int zoneId) const { return std::ranges::count(sceneryRooms, zoneId) > 0; }

int Progression::CorridorBlocker(int zoneId) const {
    const auto found = std::ranges::find(corridorBlockers, zoneId);
    // The index is the blocker's number: with rooms {4, 7}, room 7 gives 1 and room 5 gives -1.
    return found != corridorBlockers.end() ? static_cast<int>(found - corridorBlockers.begin()) : -1;
}

}  // namespace wardsim
