// A light sheet that hangs from its top edge and yields to spheres. The rail is centred on the object's origin and
// runs along its x axis, so scaling x draws a curtain aside. It is only for show: it moves only when it is drawn.
#pragma once

#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/physics/Collider.h"
#include "platform/scene/LiveList.h"

namespace wardsim {

class Cloth : public Component, public LiveList<Cloth> {
public:
    Vec2 size{4, 6};
    int columns = 13;  // of points
    int rows = 7;
    float pleatDepth = 0.15f;
    Color color;

    // A capsule counts as the sphere of its axis that is nearest to each point of the cloth. A disabled collider
    // counts too, so that a sphere can be for the cloth alone.
    std::vector<Ref<Collider>> sphereColliders;

    // For the renderer: moves the cloth on to this frame and gives its points in the world, row by row from the top.
    std::span<const Vec3> Simulate();

private:
    void OnEnable() override;
    void OnDisable() override { LeaveLiveList(); }
    Vec3 RestPoint(int column, int row) const;
    void Advance();

    std::vector<Vec3> points;
    std::vector<Vec3> previous;
    double simulatedUntil = 0;
};

}  // namespace wardsim
