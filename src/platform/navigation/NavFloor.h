#pragma once

#include "platform/navigation/NavShape.h"

namespace wardsim {

// A walkable rectangle at its object's height. Floors that touch or overlap join up, and all are at one height.
class NavFloor : public NavShape {
public:
    static NavFloor& AddTo(Object& object, Vec2 size, Vec3 centre = {}) {
        auto& floor = object.Add<NavFloor>();
        floor.size = size;
        floor.centre = centre;
        return floor;
    }

    Vec2 size{1};  // x and z

private:
    Vec3 LocalSize() const override { return {size.x, 0, size.y}; }
    bool IsFloor() const override { return true; }
};

}  // namespace wardsim
