/*
 * Unrolls nested shape data into one flat list. ReadList hands each entry to ReadEntry, which
 * reads a group by calling ReadList again, copies the shapes of an included model, or lets
 * ReadSolid choose a reader by the entry's key. Style goes down the nesting and transforms are
 * multiplied on the way back up, so each shape ends with its whole placement in its own matrix.
 * Only then does ReadShapes settle the shapes, because their detail and shadows depend on their
 * final size.
 */
#include "platform/render/ShapeReader.h"

#include <algorithm>
#include <array>

namespace wardsim {
namespace {

using Kind = Shape::Kind;
using Shapes = std::vector<Shape>;

constexpr float kLeastSize = 1e-5f;

// The paint is used straight after the check, so this counts on Fail not returning.
Paint ReadPaint(const Data& text) {
    const std::optional<Paint> paint = Paint::Parse(text.AsText());
    if (!paint) text.Fail("a palette name, \"#rrggbb[aa]\" or \"$slot\", with an optional \"*shade\"");
    return *paint;
}

// Each reader names the keys of its own solid; the ones added here are those that ReadEntry
// handles for any entry.
template <class... Keys>
void AllowKeys(const Data& entry, Keys... keys) {
    entry.AllowOnly({keys..., "at", "turn", "scale", "repeat", "mirror", "color", "glow", "shadow", "detail"});
}

// The list is shared and constant, so the copies that repeats and mirrors make of a shape all
// point to the same one.
std::shared_ptr<const std::vector<Vec2>> ReadPoints(const Data& list, size_t least) {
    list.Expect(list.Size() >= least, "more points");
    std::vector<Vec2> points;
    for (const Data& point : list.Items()) points.push_back(point.AsVec2());
    return std::make_shared<const std::vector<Vec2>>(std::move(points));
}

void ReadBox(const Data& entry, const Data& value, Shape& shape) {
    AllowKeys(entry, "box", "round", "taper");
    shape.size = value.AsVec3();
    const float leastSide = std::min({shape.size.x, shape.size.y, shape.size.z});
    value.Expect(leastSide > 0, "three sides above 0");
    shape.round = entry.Get("round", Shape::DefaultRound(shape.size));
    if (entry.Has("taper")) {
        const Data taper = entry["taper"];
        // A single number tapers both directions alike.
        shape.taper = taper.IsNumber() ? Vec2(taper.AsFloat(0)) : taper.AsVec2();
    }
}

void ReadSphere(const Data& entry, const Data& value, Shape& shape) {
    AllowKeys(entry, "sphere", "cut");
    shape.size = ReadScale(value);
    shape.cut = entry.Get("cut", shape.cut);
    // The ends are heights on a sphere of radius 1, whatever its real size; the default of -1 to 1
    // keeps it whole, and equal ends are refused.
    entry.Expect(-1 <= shape.cut.x && shape.cut.x < shape.cut.y && shape.cut.y <= 1, "a rising cut within -1 to 1");
}

// A capsule or a cylinder: upright, or between two points.
void ReadRod(const Data& entry, const Data& value, Shape& shape) {
    AllowKeys(entry, "capsule", "cylinder", "from", "to", "top", "round");
    // A lone number is a radius and needs "from" and "to"; otherwise the value is radius and
    // height, and the rod stands upright.
    if (value.IsNumber()) {
        const Vec3 from = entry["from"].AsVec3();
        const Vec3 to = entry["to"].AsVec3();
        const Vec3 axis = Normalised(to - from);
        entry.Expect(axis != Vec3(0), "two different ends");
        const float radius = value.AsFloat(0);
        // The two points of a capsule are the middles of its round ends, so its height gains a
        // radius at each: radius 0.5 between points 2 apart gives 3, where a cylinder gives 2.
        shape.size = {radius, glm::distance(from, to) + (shape.kind == Kind::Capsule ? 2 * radius : 0), 0};
        // The cross product of parallel vectors is zero and cannot be normalised, so an axis close
        // to z is crossed with another direction.
        const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.z) < 0.9f ? kForward : kRight));
        // The solid's own y runs along the rod and its origin lies midway between the ends.
        // ReadEntry multiplies the entry's placement in front of this, so "at" and "turn" move the
        // finished rod.
        shape.transform = {Vec4(side, 0), Vec4(axis, 0), Vec4(glm::cross(side, axis), 0), Vec4((from + to) / 2.0f, 1)};
    } else {
        shape.size = {value.AsVec2(), 0};
    }
    // Without "top" both ends have the same radius. This comes after both branches, which leave z
    // at 0.
    shape.size.z = entry.Get("top", shape.size.x);
    shape.round = entry.Get("round", 0.0f);
}

void ReadTorus(const Data& entry, const Data& value, Shape& shape) {
    AllowKeys(entry, "torus", "arc");
    shape.size = {value.AsVec2(), 0};
}

void ReadLathe(const Data& entry, const Data& value, Shape& shape) {
    AllowKeys(entry, "lathe");
    shape.points = ReadPoints(value, 2);
}

void ReadPolygon(const Data& entry, const Data& value, Shape& shape) {
    AllowKeys(entry, "polygon", "depth");
    shape.points = ReadPoints(value, 3);
    shape.size.z = entry.Get("depth", 0.2f);
}

void ReadChecker(const Data& entry, const Data& value, Shape& shape) {
    AllowKeys(entry, "checker", "tile", "color2", "hole");
    const Vec2 sides = value.AsVec2();
    shape.size = {sides.x, 0, sides.y};
    if (entry.Has("hole")) {
        // A hole is centred and cannot pass the checker's edges: 2 by 1 becomes the rectangle from
        // (-1, -0.5) to (1, 0.5).
        const Vec2 hole = glm::clamp(entry["hole"].AsVec2(), Vec2(0), sides);
        shape.holes = std::make_shared<const std::vector<Rect>>(1, Rect{-hole / 2.0f, hole / 2.0f});
    }
    if (entry.Has("tile")) shape.tile = entry["tile"].AsFloat(std::max(sides.x, sides.y) / 500);
    // ReadEntry has already set the first paint, so without a second colour all squares share it.
    shape.paint2 = entry.Has("color2") ? ReadPaint(entry["color2"]) : shape.paint;
}

void ReadDisc(const Data& entry, const Data& value, Shape& shape) {
    AllowKeys(entry, "disc", "hole", "arc");
    shape.size = {value.AsFloat(kLeastSize), entry.Get("hole", 0.0f), 0};
}

void ReadGlyphs(const Data& entry, const Data& value, Shape& shape) {
    AllowKeys(entry, "text", "icon", "size", "depth");
    shape.text = value.AsName();
    // The width stays 0, as the entry gives only the height and depth.
    shape.size = {0, entry.Get("size", 1.0f), entry.Get("depth", 0.0f)};
}

struct Solid {
    std::string_view key;
    Kind kind;
    void (*read)(const Data& entry, const Data& value, Shape& shape);
};

// A new kind needs a row here, and its name in the message at the end of ReadSolid.
constexpr std::array kSolids{Solid{"box", Kind::Box, ReadBox},
                             Solid{"sphere", Kind::Sphere, ReadSphere},
                             Solid{"capsule", Kind::Capsule, ReadRod},
                             Solid{"cylinder", Kind::Cylinder, ReadRod},
                             Solid{"torus", Kind::Torus, ReadTorus},
                             Solid{"lathe", Kind::Lathe, ReadLathe},
                             Solid{"polygon", Kind::Polygon, ReadPolygon},
                             Solid{"checker", Kind::Checker, ReadChecker},
                             Solid{"disc", Kind::Disc, ReadDisc},
                             Solid{"text", Kind::Text, ReadGlyphs},
                             Solid{"icon", Kind::Icon, ReadGlyphs}};

Shape ReadSolid(const Data& entry, Shape shape) {
    for (const Solid& solid : kSolids) {
        // The first key in table order that the entry has decides its kind.
        if (!entry.Has(solid.key)) continue;
        // Set before the reader runs, because ReadRod serves two kinds and asks which one it has.
        shape.kind = solid.kind;
        // Read for every kind, but only the torus and the disc admit the key; the other readers
        // leave it out of AllowKeys.
        shape.arc = entry.Get("arc", shape.arc);
        solid.read(entry, entry[solid.key], shape);
        return shape;
    }
    entry.Fail(
        "a shape: box, sphere, capsule, cylinder, torus, lathe, polygon, checker, disc, text, icon, model, group");
}

// Puts a filling into a paint that waits for this slot. A filling that is itself a slot passes the
// question on, and the shades multiply: "$trim*0.8" filled with "$edge*0.5" becomes "$edge*0.4". A
// colour ends it: the paint's shade is applied and the slot is gone.
void FillSlot(Paint& paint, Name slot, const Paint& filling) {
    if (paint.slot != slot) return;
    if (filling.slot) {
        paint.slot = filling.slot;
        paint.shade *= filling.shade;
    } else {
        paint = Paint::Shade(filling.color, paint.shade);
    }
}

// Works on its own copy of the model's shapes. The surrounding style can add glow or take away
// shadow, but not the reverse, and its colour and detail do not reach them: an included model is
// recoloured through its slots.
Shapes ReadIncluded(const Data& entry, const Shape& style, const ModelFinder& findModel) {
    AllowKeys(entry, "model", "slots");
    Shapes shapes = findModel(entry["model"]).Frozen();
    for (Shape& shape : shapes) {
        shape.glow |= style.glow;
        shape.shadow &= style.shadow;
    }
    for (const auto& [slot, text] : entry.MembersOf("slots")) {
        const Paint filling = ReadPaint(text);
        for (Shape& shape : shapes) {
            FillSlot(shape.paint, slot, filling);
            FillSlot(shape.paint2, slot, filling);
        }
    }
    return shapes;
}

// Appends a moved copy of the first `count` shapes.
void AppendCopies(Shapes& shapes, size_t count, const Mat4& move) {
    for (size_t i = 0; i < count; i++) {
        // Copied out first, since push_back may move the vector's storage while it grows.
        Shape copy = shapes[i];
        copy.transform = move * copy.transform;
        shapes.push_back(std::move(copy));
    }
}

void Repeat(const Data& rule, Shapes& shapes) {
    rule.AllowOnly({"count", "step", "turn"});
    // Taken before any copy is added, so that every step copies the originals alone. A second rule
    // then repeats the whole result of the first: counts of 3 and 2 make 6.
    const size_t originals = shapes.size();
    const int count = rule["count"].AsInt(1, 1000);
    // The count includes the original, so 3 with a step of (2, 0, 0) adds copies at 2 and 4.
    for (int i = 1; i < count; i++) {
        const auto times = static_cast<float>(i);
        // Step and turn are each multiplied from the start instead of building on the last copy,
        // so a turn does not bend the row of steps.
        AppendCopies(shapes, originals,
                     Placement(rule.Get("step", Vec3(0)) * times, Euler(rule.Get("turn", Vec3(0)) * times)));
    }
}

void Mirror(const Data& axes, Shapes& shapes) {
    for (const char axis : axes.AsText()) {
        axes.Expect(axis >= 'x' && axis <= 'z', "any of the letters x, y and z");
        Mat4 flip(1);
        flip[axis - 'x'][axis - 'x'] = -1;
        // Each letter doubles all there is so far: "xz" makes four of one shape.
        AppendCopies(shapes, shapes.size(), flip);
    }
}

Shapes ReadList(const Data& list, const Shape& style, const ModelFinder& findModel);

// Takes the style by value, so that what an entry changes holds for it and what it contains, but
// not for the entries after it.
Shapes ReadEntry(const Data& entry, Shape style, const ModelFinder& findModel) {
    if (entry.Has("color")) style.paint = ReadPaint(entry["color"]);
    // Settle leaves a detail given here as it is.
    if (entry.Has("detail")) style.detail = entry["detail"].AsInt(1, 64);
    style.glow = entry.Get("glow", style.glow);
    style.shadow = entry.Get("shadow", style.shadow);

    Shapes shapes;
    if (entry.Has("group")) {
        AllowKeys(entry, "group");
        shapes = ReadList(entry["group"], style, findModel);
    } else if (entry.Has("model")) {
        shapes = ReadIncluded(entry, style, findModel);
    } else {
        shapes.push_back(ReadSolid(entry, style));
    }

    // The order matters: placed first, then repeated, then mirrored. Copies are therefore moved,
    // turned and flipped about the parent's origin, not the shape's own middle: something at x = 1
    // mirrored in x gets a twin at -1, and three repeats mirrored once make six.
    const Mat4 placement = ReadPlacement(entry);
    for (Shape& shape : shapes) shape.transform = placement * shape.transform;
    if (entry.Has("repeat")) {
        for (const Data& rule : entry["repeat"].OneOrMany()) Repeat(rule, shapes);
    }
    if (entry.Has("mirror")) Mirror(entry["mirror"], shapes);
    return shapes;
}

Shapes ReadList(const Data& list, const Shape& style, const ModelFinder& findModel) {
    Shapes shapes;
    for (const Data& entry : list.Items()) {
        const Shapes more = ReadEntry(entry, style, findModel);
        shapes.insert(shapes.end(), more.begin(), more.end());
    }
    return shapes;
}

}  // namespace

std::vector<Shape> ReadShapes(const Data& list, const ModelFinder& findModel) {
    Shapes shapes = ReadList(list, Shape(), findModel);
    for (Shape& shape : shapes) shape.Settle();
    return shapes;
}

Color ReadShadedColor(const Data& text) {
    const Paint paint = ReadPaint(text);
    // A slot has no colour of its own to give. For the rest, Parse has already worked the shade
    // into the colour.
    text.Expect(!paint.slot, "a colour, not a slot");
    return paint.color;
}

Vec3 ReadScale(const Data& value) {
    const Vec3 scale = value.IsNumber() ? Vec3(value.AsFloat()) : value.AsVec3();
    // Sizes are compared without their sign, so a negative scale, which mirrors, is let through;
    // one near 0 would flatten the shape.
    value.Expect(std::min({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}) > kLeastSize, "no size of 0");
    return scale;
}

Mat4 ReadPlacement(const Data& record) {
    return Placement(record.Get("at", Vec3(0)), Euler(record.Get("turn", Vec3(0))),
                     record.Has("scale") ? ReadScale(record["scale"]) : Vec3(1));
}

}  // namespace wardsim
