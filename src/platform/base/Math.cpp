/*
 * Converts between angles in degrees, directions, quaternions and matrices, with z as the forward
 * axis.
 */
#include "platform/base/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace wardsim {

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost turn applies first: z, then x, then y. EulerAngles undoes exactly this order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The cosine of x, never negative, so x lies within 90 degrees of level; the last line turns
    // -30 into 330.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians(std::atan2(-m[2].y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {  // looking straight up or down, where y and z turn about the same axis
        // Only the sum or difference of y and z can be known here, so z stays 0 and y takes the
        // whole turn.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalised(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalised(glm::cross(up, z));
    // `up` is zero or parallel to z, so another axis steps in, chosen so that it is not nearly
    // parallel as well.
    if (x == Vec3(0)) x = Normalised(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Mat4 Placement(Vec3 at, Quat turn, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(turn);
    // Scaling the columns applies the scale before the turn, along the object's own axes.
    for (int axis = 0; axis < 3; axis++) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(at, 1);
    return matrix;
}

}  // namespace wardsim
