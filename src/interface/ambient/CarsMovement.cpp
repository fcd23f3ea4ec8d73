/*
 * Keeps each car moving by chaining tweens: when a leg completes, StartRoute calls itself for the
 * next waypoint.
 */
#include "interface/ambient/CarsMovement.h"

#include "platform/time/TweenService.h"

namespace wardsim {
namespace {

constexpr float kShortLeg = 80;
constexpr float kShortLegSeconds = 2;
constexpr float kLongLegSeconds = 8;
constexpr float kTurnSeconds = 1;

}  // namespace

void CarsMovement::OnStart() {
    // Cars and sets pair by index, and at() throws if a car has no set.
    for (size_t i = 0; i < cars.size(); i++) StartRoute(*cars[i], *waypointSets.at(i), 0);
}

void CarsMovement::StartRoute(Object& car, Object& waypointSet, size_t waypointNum) {
    const Vec3 target = waypointSet.Child(waypointNum).Position();
    const float seconds = glm::distance(car.Position(), target) < kShortLeg ? kShortLegSeconds : kLongLegSeconds;
    TweenService::Move(car, target, seconds).OnComplete([&car, set = Ref<Object>(waypointSet), waypointNum] {
        if (!set) return;
        // The turn overlaps the first second of the next leg.
        TweenService::Rotate(car, set->Child(waypointNum).LocalRotation(), kTurnSeconds);
        // With four waypoints, 3 wraps to 0.
        StartRoute(car, *set, (waypointNum + 1) % set->Children().size());
    });
}

}  // namespace wardsim
