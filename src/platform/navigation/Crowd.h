// Steps all the walkers, and tells each how to make way for the others.
#pragma once

#include <vector>

#include "platform/navigation/Walker.h"
#include "platform/physics/PointGrid.h"

namespace wardsim {

class Crowd {
public:
    static Crowd& Current();

    // Characters stand about with their agents disabled, so a walker belongs here for as long as it exists.
    void Add(Walker& walker) { walkers.push_back(&walker); }
    void Remove(Walker& walker) { std::erase(walkers, &walker); }
    void Step(float dt);

private:
    struct Figure {
        Walker* walker;
        Vec2 position;
        Vec2 velocity;
        float radius;
    };

    void MakeWay(int index) const;

    std::vector<Walker*> walkers;
    std::vector<Figure> figures;  // of active objects, numbered as in the grid
    PointGrid grid;
};

}  // namespace wardsim
