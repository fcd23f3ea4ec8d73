// Steps all the walkers, and tells each how to make way for the others and to go round obstacles.
#pragma once

#include <vector>

#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/Walker.h"
#include "platform/physics/PointGrid.h"

namespace wardsim {

class Crowd {
public:
    static Crowd& Current();

    // Characters stand about with their agents disabled, so a walker belongs here for as long as it exists.
    void Add(Walker& walker) { walkers.push_back(&walker); }
    void Remove(Walker& walker) { std::erase(walkers, &walker); }
    void Add(NavObstacle& obstacle) { obstacles.push_back(&obstacle); }
    void Remove(NavObstacle& obstacle) { std::erase(obstacles, &obstacle); }
    void Step(float dt);

    // Bends a planned path round the live obstacles that it crosses, by the walker's radius, wherever the floor
    // allows. A leg that starts or ends in an obstacle's margin is left straight, so that every place stays in reach.
    void GoRound(NavPath& path, float radius) const;
    bool IsClear(Vec3 from, Vec3 to, float radius) const;  // of every live obstacle's margin

private:
    struct Figure {
        Walker* walker;
        Vec2 position;
        Vec2 velocity;
        float radius;
    };

    void MakeWay(int index) const;
    bool BendLeg(NavPath& path, size_t leg, float radius) const;  // round the first obstacle that it crosses

    std::vector<Walker*> walkers;
    std::vector<NavObstacle*> obstacles;
    struct LiveObstacle {
        Footprint footprint;
        Rect bounds;
    };
    std::vector<LiveObstacle> liveObstacles;  // as they stand in this step
    std::vector<Figure> figures;              // of active objects, numbered as in the grid
    PointGrid grid;
};

}  // namespace wardsim
