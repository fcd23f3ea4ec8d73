// The benchmark's trials. Each runs in a process of its own, so that none finds its caches warmed or its memory taken
// by another, and on a copy of the player's files.
#pragma once

#include <map>
#include <string>

#include "autoplay/Playthrough.h"

namespace wardsim::bench {

using Figures = std::map<std::string, double>;

Figures MeasureFootprint(const autoplay::Options& finished);  // loading, and memory over six hours
Figures MeasureSimulation(const autoplay::Options& finished);
Figures MeasureDrawing(const autoplay::Options& finished);
Figures MeasurePlaythrough(const autoplay::Options& newGame);

}  // namespace wardsim::bench
