#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Name.h"

namespace wardsim {

// Pixels in memory: the top row first, each packed as Color::Packed does, with straight alpha.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    // A lit, smooth-edged picture of a model on a clear ground, for "model/<name>" sprites. It uses no GL, so it may be
    // called in the middle of drawing. An unknown model is reported once, and gives a clear picture.
    static Picture OfModel(Name model, int size);

    void WritePng(const std::string& path) const;  // throws FatalError
};

}  // namespace wardsim
