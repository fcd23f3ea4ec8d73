// The passing cars, and the ambulance that brings the doctor.
#include <array>

#include "interface/ambient/AmbulanceSiren.h"
#include "interface/ambient/CarsMovement.h"
#include "scenes/level/LevelParts.h"
#include "scenes/level/Props.h"
#include "world/Level.h"

namespace wardsim {
namespace {

constexpr float kRouteReach = 175;  // each way from the hospital: cars turn round out of sight
constexpr float kLongWayOff = 90;   // a first leg this long takes 8 s rather than 2

// A car's place in the loop of six waypoints that BuildTraffic lays out. `firstWaypoint` also
// indexes the route unwrapped, to find the starting position, so it must stay below 6.
struct Car {
    const char* model;
    size_t firstWaypoint;
    bool startsLate;
};

constexpr std::array kCars{Car{"carRed", 0, false}, Car{"carTeal", 0, true}, Car{"carYellow", 3, false},
                           Car{"carPurple", 2, true}};

}  // namespace

void BuildTraffic(const LevelSite& site) {
    struct Waypoint {
        Vec3 at;
        float yaw;
    };
    const FloorPlan::Span road = site.plan.street.trafficLanes;
    const float middle = site.plan.building.width.Middle();
    const float eastbound = road.Middle() - road.Length() / 4;
    const float westbound = road.Middle() + road.Length() / 4;
    // A closed loop in driving order. The yaws at the two turns, 0 and 180, point the car across
    // the road, towards the other lane.
    const std::array route{Waypoint{{middle - kRouteReach, 0, eastbound}, 90},
                           Waypoint{{middle, 0, eastbound}, 90},
                           Waypoint{{middle + kRouteReach, 0, eastbound}, 0},
                           Waypoint{{middle + kRouteReach, 0, westbound}, -90},
                           Waypoint{{middle, 0, westbound}, -90},
                           Waypoint{{middle - kRouteReach, 0, westbound}, 180}};

    Object& object = site.ground.AddChild("Traffic");
    auto& traffic = object.Add<CarsMovement>();
    for (const Car& car : kCars) {
        Object& waypoints = object.AddChild("Waypoints");
        for (size_t i = 0; i < route.size(); ++i) {
            // The modulo rotates the loop to begin at the car's own waypoint: from 3 the order is
            // 3, 4, 5, 0, 1, 2.
            const Waypoint& next = route[(car.firstWaypoint + i) % route.size()];
            AddPoint(waypoints, "Waypoint", next.at, next.yaw);
        }
        Vec3 start = route[car.firstWaypoint].at;
        // Pushes the start outwards, away from the hospital: from 175 west of the middle to 265,
        // so that the first leg is 90 long instead of nothing.
        if (car.startsLate) start.x += std::copysign(kLongWayOff, start.x - middle);
        // `cars` and `waypointSets` are matched by index, so both grow in the same pass.
        traffic.cars.emplace_back(AddProp(object, car.model, start).GetObject());
        traffic.waypointSets.emplace_back(waypoints);
    }
}

void BuildAmbulance(const LevelSite& site) {
    Model& model = AddProp(site.ground, "ambulance", site.plan.street.ambulance, kFacingCamera);
    Object& ambulance = model.GetObject();
    ambulance.Add<AmbulanceSiren>().sirenLights = {model.Part("redLight"), model.Part("blueLight")};

    AudioSource& siren = AddSound(ambulance, "siren");
    siren.loop = true;

    Level& level = site.level;
    level.ambulance = ambulance;
    level.ambulanceDoor = model.Part("door");
    level.ambulanceSirenSource = siren;
    // The plan gives the seat relative to the ground, while the level keeps it in world space.
    level.driverSitPosition = site.ground.ToWorld(site.plan.street.driverSeat);
}

}  // namespace wardsim
