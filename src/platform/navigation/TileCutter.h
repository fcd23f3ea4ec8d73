#pragma once

#include <vector>

#include "platform/navigation/TileMask.h"

namespace wardsim {

inline constexpr unsigned short kWalkableFlag = 1;

// Turns a mask into Detour's data for a tile; empty if nothing of it is walkable.
std::vector<unsigned char> CutTile(const TileMask& mask, TileCoord tile, float floorHeight);

}  // namespace wardsim
