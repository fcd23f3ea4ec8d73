// Builds the walls of one room as one model, with their blockers. The camera looks north, so cross walls are tall
// enough to hang things on and no taller, and the walls that the player passes close behind are low.
#pragma once

#include "platform/render/Model.h"
#include "platform/render/ModelBuilder.h"
#include "scenes/level/FloorPlan.h"

namespace wardsim {

class Walls {
public:
    static constexpr float kTall = 5.4f;
    static constexpr float kOuter = 5;  // just under the cross walls that it meets, so that their tops never flicker
    static constexpr float kLow = 2.4f;

    Walls(Object& parent, Color trim);

    Walls& Across(FloorPlan::Span x, float z, float height);
    Walls& Along(float x, FloorPlan::Span z, float height);
    // Walkers' middles keep 2.1 from its middle, along the wall and across it: 0.6 beyond the wall's sides, and beyond
    // the end of a wall that stops at least 0.4 short of its middle.
    Walls& Post(Vec3 at, float height);

    // On the south face of a cross wall.
    Walls& Hang(Name model, float x, float z);
    Walls& Sign(float x, float z, Name icon, const std::string& text);

    Model& Build();

private:
    void Add(Vec3 centre, Vec2 footprint, float height);

    Object& object;
    Color trim;
    ModelBuilder shapes;
};

}  // namespace wardsim
