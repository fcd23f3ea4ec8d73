#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wardsim {

// Traffic. Each car drives for ever round the children of its waypoint set, and takes on each one's local rotation
// as it leaves it. A leg shorter than 80 units takes 2 s, any other 8 s.
class CarsMovement final : public Component {
public:
    std::vector<Ref<Object>> cars;
    std::vector<Ref<Object>> waypointSets;  // one for each car

    static void StartRoute(Object& car, Object& waypointSet, size_t waypointNum);

private:
    void OnStart() override;
};

}  // namespace wardsim
