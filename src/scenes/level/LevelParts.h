// The level's builders, in the order they run. Each adds its objects, and links what it made into the Level.
//
// Rules and looks are two trees under one ground. Zones and areas are always active, since they load and save whether
// or not they can be seen; their looks hang under the building's, which appear all at once when it is bought.
#pragma once

#include "platform/scene/Object.h"
#include "scenes/level/Economy.h"
#include "scenes/level/FloorPlan.h"

namespace wardsim {

class Level;
class ModelBuilder;

struct LevelSite {
    const FloorPlan& plan;
    const Economy& economy;
    Level& level;
    Object& ground;  // at floor height over the world's origin
};

void BuildStreet(const LevelSite& site);
// The paving before the entrance, where the lobby's mat lies across the line of its front: without `underMat`, all but
// what the mat covers; with it, only that, for the plot to show until the hospital stands there.
void AddForecourt(ModelBuilder& shapes, const FloorPlan& plan, bool underMat);
void BuildTraffic(const LevelSite& site);
void BuildAmbulance(const LevelSite& site);

// Gives the parent of all the hospital's looks. Like the ground, it is at floor height over the origin.
Object& BuildBuilding(const LevelSite& site);

void BuildLobby(const LevelSite& site, Object& scenery);

// The corridor with its areas and barriers, and the rooms along it.
void BuildWards(const LevelSite& site, Object& scenery);

}  // namespace wardsim
