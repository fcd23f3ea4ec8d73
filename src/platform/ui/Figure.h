// A flat shape made of strokes and areas.
#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace wardsim {

class Data;

struct Figure {
    // Open lines as thick as twice the radius, or closed contours filled by the non-zero rule and grown by it.
    struct Piece {
        std::vector<std::vector<Vec2>> contours;
        float radius = 0;
        bool filled = true;
        bool cuts = false;  // taken away from the others
    };

    static Figure Read(const Data& layer);  // as assets/sprites/icons.json describes

    void Place(float scale, float clockwise, Vec2 offset);

    std::vector<Piece> pieces;
};

}  // namespace wardsim
