// The hospital's floors, and what lies flat on them.
#pragma once

#include <span>

#include "platform/render/Model.h"
#include "scenes/level/FloorPlan.h"

namespace wardsim {

struct FloorLook {
    Color light, dark;         // of the tiles
    Color border;              // of the band that runs along the walls
    bool isOpenEnded = false;  // a stretch of corridor has no band across it
};

// Each adds a child.
Model& AddCheckedFloor(Object& parent, FloorPlan::Span x, FloorPlan::Span z, const FloorLook& look);
void AddRugs(Object& parent, std::span<const FloorPlan::Rug> rugs);

}  // namespace wardsim
