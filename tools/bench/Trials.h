// The benchmark's trials. Each runs in a process of its own, so that none finds its caches warmed or its memory taken
// by another, and on a copy of the player's files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "autoplay/Playthrough.h"

namespace wardsim::bench {

using Figures = std::map<std::string, double>;

// In a real window, with every frame drawn.
Figures MeasureStart(const autoplay::Options& finished);
Figures MeasureFrames(const autoplay::Options& finished);
Figures MeasureEmptyWindow(const autoplay::Options& finished);
Figures MeasureMemory(const autoplay::Options& finished);
Figures MeasureGrowth(const autoplay::Options& finished);  // the same, then an hour of idle play

// The rules alone, with nothing drawn.
Figures MeasureSimulation(const autoplay::Options& finished);
Figures MeasurePlaythrough(const autoplay::Options& newGame);

// Even CPU time counts the pauses that a virtual machine's host imposes, and among 400,000 frames one always meets such
// a pause. A play-through repeats exactly, so each frame is taken at its best of several, each in a fresh process.
Figures CombinePlaythroughs(const std::vector<Figures>& runs);

}  // namespace wardsim::bench
