/*
 * Fills a Detour crowd with walkers on the game's mesh and times the crowd's own step. The
 * constructor warms the crowd up through the same loop that later measures it. Before each step,
 * and outside the timer, walkers that have arrived or hold no usable target are sent to a new
 * random place, so that the crowd keeps walking.
 */
#include "bench/Yardsticks.h"

#include <recastnavigation/DetourCrowd.h>

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "bench/Meters.h"
#include "platform/navigation/NavMesh.h"

namespace wardsim::bench {
namespace {

constexpr int kCrowdSize = 100;
constexpr float kFrameTime = 1.0f / 60;
constexpr float kArrivedWithin = 3;
constexpr int kSettlingUpdates = 300;  // until all have their paths

// A patient's size and pace, with the ranges that Detour's documentation advises for them.
constexpr dtCrowdAgentParams kAgent{
    .radius = 1,
    .height = 6,
    .maxAcceleration = 30,
    .maxSpeed = 8,
    .collisionQueryRange = 12,
    .pathOptimizationRange = 30,
    .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE,
};

}  // namespace

// Keeps a view of the places, not a copy: the caller's array must outlive this object, as each
// later update may pick from it.
CrowdYardstick::CrowdYardstick(std::span<const Vec3> places) : places(places), crowd(std::make_unique<dtCrowd>()) {
    if (!crowd->init(kCrowdSize, kAgent.radius, NavMesh::Native())) throw std::runtime_error("Detour refused the mesh");
    for (int i = 0; i < kCrowdSize; i++) crowd->addAgent(glm::value_ptr(random.Pick(places)), &kAgent);
    // The first update requests a target for every walker. 300 updates of 1/60 s make 5 s of
    // walking, and their mean is dropped.
    UpdateMs(kSettlingUpdates);
}

// Defined here because unique_ptr needs the whole of dtCrowd to delete it, and the header only
// declares it.
CrowdYardstick::~CrowdYardstick() = default;

double CrowdYardstick::UpdateMs(int updates) {
    double total = 0;
    for (int i = 0; i < updates; i++) {
        SendOnArrivals();
        total += Timed(ThreadMs, [&] { crowd->update(kFrameTime, nullptr); });
    }
    return total / updates;
}

void CrowdYardstick::SendOnArrivals() {
    for (int i = 0; i < kCrowdSize; i++) {
        const dtCrowdAgent& agent = *crowd->getAgent(i);
        // States up to FAILED mean no target or a failed one. A request still waiting for its path
        // ranks above them and is left to finish.
        const bool hasTarget = agent.targetState > DT_CROWDAGENT_TARGET_FAILED;
        if (hasTarget && glm::distance(glm::make_vec3(agent.npos), glm::make_vec3(agent.targetPos)) > kArrivedWithin) {
            continue;
        }
        // Stays 0 if no polygon is near the place. Detour refuses that, and the walker tries
        // another place at the next update.
        dtPolyRef polygon = 0;
        Vec3 target;
        crowd->getNavMeshQuery()->findNearestPoly(glm::value_ptr(random.Pick(places)), crowd->getQueryHalfExtents(),
                                                  crowd->getFilter(0), &polygon, glm::value_ptr(target));
        crowd->requestMoveTarget(i, polygon, glm::value_ptr(target));
    }
}

}  // namespace wardsim::bench
