/*
 * Declares what a run is asked to export and the functions that each write one kind of asset.
 */
#pragma once

#include <string>

#include "Studio.h"
#include "platform/base/Function.h"

namespace wardsim {

struct Order {
    std::string folder;
    // Called for each candidate name, so set it before any export.
    Function<bool(const std::string& name)> wants;
    int viewSize = 200;  // pixels
};

void DrawModels(Studio& studio, const Order& order);
void DrawClips(Studio& studio, const Order& order);
void DrawEffects(Studio& studio, const Order& order);
void DrawInterface(Studio& studio, const Order& order);
void WriteSounds(const Order& order);

}  // namespace wardsim
