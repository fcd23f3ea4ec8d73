#pragma once

#include <utility>
#include <vector>

#include "platform/navigation/TileMask.h"

namespace wardsim {

inline constexpr unsigned short kWalkableFlag = 1;

// Turns a mask into Detour's data for a tile; empty if nothing of it is walkable.
std::vector<unsigned char> CutTile(const TileMask& mask, TileCoord tile, float floorHeight);

// The same for each, in their order. Many are shared among the cores, as the first mesh of a level is.
std::vector<std::vector<unsigned char>> CutTiles(const std::vector<std::pair<TileCoord, TileMask>>& tiles,
                                                 float floorHeight);

}  // namespace wardsim
