#pragma once

#include <optional>

#include "platform/base/Math.h"

namespace wardsim {

class Collider;

// A collider's shape in the world: a box swollen by a radius. A sphere has no box, and a capsule only its height.
struct Volume {
    explicit Volume(const Collider& collider);

    Vec3 NearestCorePoint(Vec3 point) const;
    bool Touches(const Volume& capsule, Vec3 capsuleOffset = {}) const;
    std::optional<float> Cast(const Ray& ray) const;  // the direction has length 1; a ray from inside misses

    Vec3 centre;
    Vec3 halfSize{0};
    float radius = 0;
    Vec2 reach;  // from the centre, along the world's x and z
    bool isBox;
    Vec3 axes[3] = {kRight, kUp, kForward};
};

}  // namespace wardsim
