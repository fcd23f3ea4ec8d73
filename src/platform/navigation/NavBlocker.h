#pragma once

#include "platform/navigation/NavShape.h"

namespace wardsim {

// A box whose footprint is cut out of the floor, whatever its height. Walkers' centres keep NavMesh::kClearance away.
class NavBlocker : public NavShape {
public:
    static NavBlocker& AddTo(Object& object, Vec3 size, Vec3 centre = {}) {
        auto& blocker = object.Add<NavBlocker>();
        blocker.size = size;
        blocker.centre = centre;
        return blocker;
    }

    Vec3 size{1};

private:
    Vec3 LocalSize() const override { return size; }
    bool IsFloor() const override { return false; }
};

}  // namespace wardsim
