/*
 * Gathers shapes into the first part of one ModelData, which Build hands over as a shared,
 * constant model. The calls for single shapes end in Add, which settles the shape and appends it.
 * Turned, Glowing and WithoutShadow change whatever shape is then at the back of the list, so they
 * need a shape before them; after Include that is the last shape of the included model.
 */
#include "platform/render/ModelBuilder.h"

#include <utility>

#include "platform/render/ModelLibrary.h"

namespace wardsim {

using Kind = Shape::Kind;

ModelBuilder& ModelBuilder::Box(Vec3 at, Vec3 size, Paint paint, float round) {
    return Add({.kind = Kind::Box, .size = size, .transform = Placement(at), .paint = paint, .round = round});
}

ModelBuilder& ModelBuilder::Sphere(Vec3 at, Vec3 radii, Paint paint) {
    return Add({.kind = Kind::Sphere, .size = radii, .transform = Placement(at), .paint = paint});
}

ModelBuilder& ModelBuilder::Cylinder(Vec3 at, float radius, float height, Paint paint) {
    return Add({.kind = Kind::Cylinder, .size = {radius, height, radius}, .transform = Placement(at), .paint = paint});
}

ModelBuilder& ModelBuilder::Checker(Vec3 at, Vec2 size, float tile, Paint paint, Paint paint2,
                                    std::span<const Rect> holes) {
    Shape shape{.kind = Kind::Checker,
                .size = {size.x, 0, size.y},
                .transform = Placement(at),
                .paint = paint,
                .paint2 = paint2,
                .tile = tile};
    const Rect whole{-size / 2.0f, size / 2.0f};
    auto own = std::make_shared<std::vector<Rect>>();
    for (const Rect& hole : holes) {
        // Holes arrive in the builder's coordinates and are kept relative to the shape's centre:
        // with at.x = 10, a hole from 9 to 11 becomes -1 to 1. One that misses the shape is
        // dropped.
        const Rect inside{hole.min - Vec2(at.x, at.z), hole.max - Vec2(at.x, at.z)};
        if (inside.Overlaps(whole)) own->push_back(inside);
    }
    if (!own->empty()) shape.holes = std::move(own);
    return Add(std::move(shape));
}

ModelBuilder& ModelBuilder::Disc(Vec3 at, float radius, Paint paint, float hole) {
    return Add({.kind = Kind::Disc, .size = {radius, hole, 0}, .transform = Placement(at), .paint = paint});
}

ModelBuilder& ModelBuilder::Text(Vec3 at, Name text, float size, Paint paint, float depth) {
    return Add(
        {.kind = Kind::Text, .size = {0, size, depth}, .transform = Placement(at), .paint = paint, .text = text});
}

ModelBuilder& ModelBuilder::Icon(Vec3 at, Name icon, float size, Paint paint, float depth) {
    Text(at, icon, size, paint, depth).Last().kind = Kind::Icon;
    return *this;
}

ModelBuilder& ModelBuilder::Add(Shape shape) {
    shape.Settle();
    data.parts[0].shapes.push_back(std::move(shape));
    return *this;
}

ModelBuilder& ModelBuilder::Include(Name model, Vec3 at, float yaw, float scale) {
    const Mat4 placement = Placement(at, Euler(0, yaw, 0), Vec3(scale));
    // Frozen returns a fresh list, so its shapes can be moved out while the shared model stays as
    // it is. An unknown name adds no shapes.
    for (Shape& shape : ModelLibrary::ModelOrEmpty(model)->Frozen()) {
        shape.transform = placement * shape.transform;
        data.parts[0].shapes.push_back(std::move(shape));
    }
    return *this;
}

ModelBuilder& ModelBuilder::Slot(Name slot, Color defaultColor) {
    data.slots.Set(slot, defaultColor);
    return *this;
}

ModelBuilder& ModelBuilder::Turned(Vec3 degrees) {
    // Multiplied on the right, the turn comes before the placement, so the shape turns about its
    // own centre and stays where it was put.
    Last().transform *= Placement({}, Euler(degrees));
    return *this;
}

ModelBuilder& ModelBuilder::Glowing() {
    Last().glow = true;
    return *this;
}

ModelBuilder& ModelBuilder::WithoutShadow() {
    Last().shadow = false;
    return *this;
}

std::shared_ptr<const ModelData> ModelBuilder::Build() {
    // The builder gets a new ModelData with its one empty part, so Add still finds parts[0]
    // afterwards.
    return std::make_shared<const ModelData>(std::exchange(data, {}));
}

}  // namespace wardsim
