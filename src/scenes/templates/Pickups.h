#pragma once

#include "platform/base/Math.h"

namespace wardsim {

class Object;

// Spawn points for Zone::cashSpawnAreas and Zone::magnetSpawnArea: hidden children on the floor, about 5 across.
Object& AddCashPickup(Object& parent, Vec3 localPosition);
Object& AddMagnetPickup(Object& parent, Vec3 localPosition);

// The cash, magnet and speed-bike spawners. They go in the level scene, once.
void AddPickupSpawners(Object& parent);

}  // namespace wardsim
