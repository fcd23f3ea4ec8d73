#pragma once

#include <span>

#include "platform/scene/Object.h"
#include "scenes/level/FloorPlan.h"

namespace wardsim {

// Rows of mixed trees, with bushes and flowers between them. They come out the same in every run.
void PlantGroves(Object& parent, std::span<const FloorPlan::Grove> groves);

}  // namespace wardsim
