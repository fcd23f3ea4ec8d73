// The triangles of one part of a model. Every triangle carries its plane, so that faces turned away are dropped before
// they reach GL; which side is the front follows from the normals, and winding means nothing.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Shape.h"

namespace wardsim {

struct Bounds {
    Vec3 centre{0};
    Vec3 extent{0};  // half its sides

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 Min() const { return centre - extent; }
    Vec3 Max() const { return centre + extent; }
    Bounds With(const Bounds& other) const {
        return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    Bounds Moved(const Mat4& m) const {
        return {m * Vec4(centre, 1), glm::abs(m[0]) * extent.x + glm::abs(m[1]) * extent.y + glm::abs(m[2]) * extent.z};
    }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

struct Surface {
    // Meshes stay in memory for as long as they may be drawn, so their points and triangles are kept small: a normal
    // is two or three shorts, where floats would add nothing that a byte of colour shows.
    struct Point {
        Vec3 position;
        std::array<int16_t, 2> folded;  // its normal, folded onto the faces of an octahedron and seen from above

        static Point At(Vec3 position, Vec3 normal);  // of length one
        // Not of length one, but at most 0.1 % off its direction.
        Vec3 Normal() const {
            Vec3 normal(Vec2(folded[0], folded[1]) / kUnit, 0);
            normal.z = 1 - std::abs(normal.x) - std::abs(normal.y);
            const float under = std::max(-normal.z, 0.0f);
            normal.x += normal.x >= 0 ? -under : under;
            normal.y += normal.y >= 0 ? -under : under;
            return normal;
        }
        friend bool operator==(const Point&, const Point&) = default;
    };
    struct Triangle {
        std::array<int16_t, 3> normal;    // of length kUnit
        std::array<uint16_t, 3> corners;  // counted from its patch's first point
        float distance;                   // from the origin, along the normal as it is stored

        static Triangle Of(Vec3 normal, Vec3 corner, std::array<uint16_t, 3> corners);  // of length one
        // Whether it faces a point (w = 1) or a direction (w = 0) of its own space.
        bool Faces(Vec4 towards) const {
            const Vec4 plane(glm::i16vec4(normal[0], normal[1], normal[2], 0));
            return glm::dot(plane, towards) + distance * towards.w > 0;
        }
        Vec4 Plane() const { return Vec4(normal[0], normal[1], normal[2], distance) / kUnit; }
        friend bool operator==(const Triangle&, const Triangle&) = default;
    };
    static constexpr float kUnit = 32767;
    // A run of one paint, small enough to be worth culling by itself.
    struct Patch {
        uint32_t firstPoint = 0, pointCount = 0;
        uint32_t firstTriangle = 0, triangleCount = 0;
        Bounds bounds;
        Paint paint;
        bool glow = false;
        float footprint = 0;  // the share of its bounds' sides that it surely covers, seen from above
        bool convex = false;  // so that its outline from any side is the outline of its points
        friend bool operator==(const Patch&, const Patch&) = default;
    };

    std::vector<Point> points;
    std::vector<Triangle> triangles;
    std::vector<Patch> patches;

    // A patch may hold none, and then it may start at the end.
    std::span<const Point> Points(const Patch& patch) const {
        return std::span(points).subspan(patch.firstPoint, patch.pointCount);
    }
    std::span<const Triangle> Triangles(const Patch& patch) const {
        return std::span(triangles).subspan(patch.firstTriangle, patch.triangleCount);
    }
    friend bool operator==(const Surface&, const Surface&) = default;
};

struct Mesh {
    explicit Mesh(std::span<const Shape> shapes);

    Surface body;
    Surface shadow;  // a much coarser copy of what casts one
    Bounds bounds;

    friend bool operator==(const Mesh&, const Mesh&) = default;
};

// The body of a mesh for what is only ever drawn small: each round shape has only as many sides as keep its outline
// within `tolerance` of its curve, in the units of the model's space.
Surface SmallBody(std::span<const Shape> shapes, float tolerance);

// What turns normals where `transform` turns points. They come out unnormalised.
glm::mat3 NormalTransform(const Mat4& transform);

}  // namespace wardsim
