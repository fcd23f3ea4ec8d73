#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// What floors and blockers share: while live, they follow their object's pose and scale, and the mesh follows them.
// One that is moving or growing is cut once it has come to rest, or when a rebuild is asked for.
class NavShape : public Component {
public:
    Vec3 centre{0};

private:
    friend class NavSurface;

    virtual Vec3 LocalSize() const = 0;
    virtual bool IsFloor() const = 0;
    void OnEnable() override;

    bool isListed = false;
};

}  // namespace wardsim
