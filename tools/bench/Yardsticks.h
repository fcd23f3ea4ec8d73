// A plain use of the navigation library, timed in the same run as the game's rules. A ratio to it carries over to
// other machines.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Random.h"

class dtCrowd;

namespace wardsim::bench {

// Detour's own crowd of 100, with avoidance, walking between places of the game's mesh.
class CrowdYardstick {
public:
    explicit CrowdYardstick(std::span<const Vec3> places);
    ~CrowdYardstick();

    double UpdateMs(int updates);  // the mean of that many

private:
    void SendOnArrivals();

    std::span<const Vec3> places;
    Random random{1};
    std::unique_ptr<dtCrowd> crowd;
};

}  // namespace wardsim::bench
