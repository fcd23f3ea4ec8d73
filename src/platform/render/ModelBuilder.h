// Makes a model from shapes in code, for what follows from the floor plan: walls, floors, roads. Positions are centres.
#pragma once

#include <memory>
#include <span>

#include "platform/render/ModelData.h"

namespace wardsim {

class ModelBuilder {
public:
    ModelBuilder& Box(Vec3 at, Vec3 size, Paint paint) { return Box(at, size, paint, Shape::DefaultRound(size)); }
    ModelBuilder& Box(Vec3 at, Vec3 size, Paint paint, float round);
    ModelBuilder& Sphere(Vec3 at, Vec3 radii, Paint paint);
    ModelBuilder& Cylinder(Vec3 at, float radius, float height, Paint paint);
    // Holes are in the builder's x and z: what covers them wholly, a little inside its edges.
    ModelBuilder& Plane(Vec3 at, Vec2 size, Paint paint, std::span<const Rect> holes = {}) {
        return Checker(at, size, 0, paint, paint, holes);
    }
    ModelBuilder& Checker(Vec3 at, Vec2 size, float tile, Paint paint, Paint paint2, std::span<const Rect> holes = {});
    ModelBuilder& Disc(Vec3 at, float radius, Paint paint, float hole = 0);
    ModelBuilder& Text(Vec3 at, Name text, float size, Paint paint, float depth = 0);
    ModelBuilder& Icon(Vec3 at, Name icon, float size, Paint paint, float depth = 0);
    ModelBuilder& Add(Shape shape);

    // A model of assets/, with its visible parts frozen in. Its slots stay slots.
    ModelBuilder& Include(Name model, Vec3 at, float yaw = 0, float scale = 1);
    ModelBuilder& Slot(Name slot, Color defaultColor);

    // These change the shape added last.
    ModelBuilder& Turned(Vec3 degrees);
    ModelBuilder& Glowing();
    ModelBuilder& WithoutShadow();

    std::shared_ptr<const ModelData> Build();  // leaves the builder empty

private:
    Shape& Last() { return data.parts[0].shapes.back(); }

    ModelData data;
};

}  // namespace wardsim
