#pragma once

#include "scenes/level/LevelParts.h"

namespace wardsim {

class Zone;

// Zone `id`, from 1, with its looks under `scenery`. It is added to the level's zones and to the lobby's pads.
Zone& BuildTreatmentRoom(const LevelSite& site, int id, Object& scenery);

}  // namespace wardsim
