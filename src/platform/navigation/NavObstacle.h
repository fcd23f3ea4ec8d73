// A box on the floor that walkers plan their way round, though it is not cut out of the floor: whoever is moved
// directly, such as the player, goes straight in, and a walker whose way round is walled off goes through. The centres
// of those who go round keep their radius away.
#pragma once

#include "platform/navigation/TileMask.h"
#include "platform/scene/Component.h"

namespace wardsim {

class NavObstacle : public Component {
public:
    static NavObstacle& AddTo(Object& object, Vec2 size, Vec3 centre = {}) {
        auto& obstacle = object.Add<NavObstacle>();
        obstacle.size = size;
        obstacle.centre = centre;
        return obstacle;
    }

    Vec2 size{1};  // x and z
    Vec3 centre{0};

    Footprint GetFootprint() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace wardsim
