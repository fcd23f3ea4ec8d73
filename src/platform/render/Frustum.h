#pragma once

#include <array>

#include "platform/render/Mesh.h"

namespace wardsim {

// The four sides of what a camera sees, and its far end.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& m) {
        const auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) - row(2)};
    }

    bool Touches(const Bounds& box) const {
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            return glm::dot(Vec3(plane), box.centre) + plane.w + glm::dot(glm::abs(Vec3(plane)), box.extent) >= 0;
        });
    }

private:
    std::array<Vec4, 5> planes;
};

}  // namespace wardsim
