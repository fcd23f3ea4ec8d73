// The world is left-handed: y is up and z points away from the camera. Angles are degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

namespace wardsim {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    // The start of a box around points: it holds nothing until it is given one.
    static Rect Empty() {
        return {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    }
    Rect With(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Not clamped, so that eases may overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class Vector>
float LengthSquared(const Vector& v) {
    return glm::dot(v, v);
}

// The zero vector for anything too short to have a direction.
template <class Vector>
Vector Normalised(const Vector& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector(0);
}

inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
inline Vec2 OnPlan(Vec3 v) { return {v.x, v.z}; }

// Euler angles are applied about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
Vec3 EulerAngles(Quat rotation);  // each in [0, 360)
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float t);

// Scales, then turns, then moves.
Mat4 Placement(Vec3 at, Quat turn = kNoRotation, Vec3 scale = Vec3(1));

}  // namespace wardsim
