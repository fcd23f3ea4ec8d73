/*
 * Collects the flat rectangles that hide floor, then builds checked floors with those rectangles
 * cut out, and the rugs that lie over the gaps. Covers are gathered first in a caller's list, in
 * the parent's x and z, each shrunk and tested for size on the way in. The floor takes the
 * finished list when it is built, so a cover added afterwards leaves no hole.
 */
#include "scenes/level/Floors.h"

#include "platform/render/ModelBuilder.h"
#include "platform/render/ModelLibrary.h"
#include "scenes/level/Props.h"

namespace wardsim {
namespace {

constexpr float kTile = 4;
constexpr float kBand = 2;
constexpr float kRugHem = 0.45f;
// How far a floor runs on under what covers it: more than a layer's height apart can shift an edge on screen.
constexpr float kTuck = 0.1f;
constexpr float kLeastHole = 1.5f;  // on either side

Rect Tucked(Rect rect) { return {rect.min + kTuck, rect.max - kTuck}; }

void Keep(Covers& covers, const Rect& cover) {
    const Rect hole = Tucked(cover);
    // Tucking takes 0.2 off each side, so a cover needs about 1.7 on its narrower one. A sliver
    // that comes out negative is dropped here too.
    if (std::min(hole.Size().x, hole.Size().y) >= kLeastHole) covers.push_back(hole);
}

// The rectangle that a flat shape covers wholly, in its parent's space, where the shape lies square to x and z.
std::optional<Rect> Covered(const Shape& shape, const Mat4& placement) {
    Vec2 half{0};
    if (shape.kind == Shape::Kind::Checker && !shape.holes) {
        half = Vec2(shape.size.x, shape.size.z) / 2.0f;
    } else if (shape.kind == Shape::Kind::Disc && shape.size.y == 0 && shape.arc >= 360) {
        // The square within the polygon that stands for the circle.
        const float inner = shape.size.x * std::cos(kPi / static_cast<float>(std::max(shape.detail, 3)));
        // The polygon's flat sides come nearer the centre than its corners. With a size of 3 and 6
        // sides, inner is about 2.6, and the square within that circle reaches about 1.84 each
        // way.
        half = Vec2(inner / std::sqrt(2.0f));
    } else {
        return std::nullopt;
    }
    const Mat4 world = placement * shape.transform;
    Rect box = Rect::Empty();
    float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec3 point = world * Vec4(corner.x * half.x, 0, corner.y * half.y, 1);
        box = box.With({point.x, point.z});
        lowest = std::min(lowest, point.y);
        highest = std::max(highest, point.y);
    }
    const Vec3 across = world * Vec4(2 * half.x, 0, 0, 0);
    const Vec3 along = world * Vec4(0, 0, 2 * half.y, 0);
    const float area = std::abs(across.x * along.z - across.z * along.x);
    // The area of the placed shape is set against its box: a unit square at 45 degrees has area 1
    // in a box of 2 and is refused, while a quarter turn fills its box. The 0.999 allows for
    // rounding.
    const bool isSquare = area >= 0.999f * box.Size().x * box.Size().y;
    if (highest - lowest > 1e-3f || !isSquare) return std::nullopt;
    return box;
}

}  // namespace

Model& AddCheckedFloor(Object& parent, FloorPlan::Span x, FloorPlan::Span z, const FloorLook& look,
                       std::span<const Rect> covered) {
    const Vec2 size = Extent(x, z);
    const Vec2 tiled = size - Vec2(2 * kBand, look.isOpenEnded ? 0 : 2 * kBand);
    const Vec2 middle{x.Middle(), z.Middle()};
    std::vector<Rect> holes;
    // The floor's child sits at the middle of its spans, so the holes move into its space. Tiles
    // and bands share the one list.
    for (const Rect& cover : covered) holes.push_back({cover.min - middle, cover.max - middle});

    ModelBuilder shapes;
    shapes.Checker({}, tiled, kTile, look.light, look.dark, holes);
    for (const float side : {-0.5f, 0.5f}) {
        // With a width of 20 these centre on 9 either side and run from 8 to 10. They take the
        // corners, so the bands across are only as wide as the tiles.
        shapes.Plane(kRight * (side * (size.x - kBand)), {kBand, size.y}, look.border, holes);
        if (!look.isOpenEnded) shapes.Plane(kForward * (side * (size.y - kBand)), {tiled.x, kBand}, look.border, holes);
    }
    return Model::Attach(parent.AddChild("Floor", Middle(x, z)), shapes.Build());
}

void AddRugs(Object& parent, std::span<const FloorPlan::Rug> rugs) {
    ModelBuilder shapes;
    for (const FloorPlan::Rug& rug : rugs) {
        const Vec2 size = Extent(rug.x, rug.z);
        const Vec3 middle = Middle(rug.x, rug.z);
        const Color dark = rug.color.Shaded(0.94f);
        // The hem is a frame round the squares, under their edges.
        const Rect inside = Tucked(
            {Vec2(middle.x, middle.z) - (size / 2.0f - kRugHem), Vec2(middle.x, middle.z) + (size / 2.0f - kRugHem)});
        shapes.Plane(middle + kUp * 0.012f, size, "white", {&inside, 1});
        // For a rug 10 wide the squares are 9.1 wide and the hole in the hem below is 8.9, so 0.1
        // of hem runs under them on each side.
        shapes.Checker(middle + kUp * 0.024f, size - 2 * kRugHem, rug.tile, rug.color, dark);
        if (!rug.icon) continue;
        shapes.Icon(middle + kUp * 0.036f, rug.icon, 0.55f * std::min(size.x, size.y), Paint::Shade(rug.color, 1.6f));
        shapes.Turned({90, 0, 0});
    }
    Model::Attach(parent.AddChild("Rugs"), shapes.Build());
}

void AddCover(Covers& covers, FloorPlan::Span x, FloorPlan::Span z) { Keep(covers, {{x.from, z.from}, {x.to, z.to}}); }

void AddCovers(Covers& covers, std::span<const FloorPlan::Rug> rugs) {
    for (const FloorPlan::Rug& rug : rugs) AddCover(covers, rug.x, rug.z);
}

void AddCovers(Covers& covers, const FloorPlan::Prop& prop) {
    const Mat4 placement = Placement(prop.at, Euler(0, prop.yaw, 0), Vec3(prop.scale));
    for (const Shape& shape : ModelLibrary::ModelOrEmpty(prop.model)->Frozen()) {
        if (const std::optional<Rect> cover = Covered(shape, placement)) Keep(covers, *cover);
    }
}

std::vector<Rect> Outside(const Rect& cover) {
    constexpr float kFar = 1e4f;
    const Rect window{cover.min - 2 * kTuck, cover.max + 2 * kTuck};
    // A cover from 0 to 4 leaves a window from -0.2 to 4.2. The first two holes take the full
    // depth and the other two only the window's width, so none overlap.
    return {{{-kFar, -kFar}, {window.min.x, kFar}},
            {{window.max.x, -kFar}, {kFar, kFar}},
            {{window.min.x, -kFar}, {window.max.x, window.min.y}},
            {{window.min.x, window.max.y}, {window.max.x, kFar}}};
}

FloorPlan::Prop EntranceMat(const FloorPlan::Building& building) {
    return {.model = "doorMat", .at = {building.entrance.Middle(), 0, building.lobby.from}};
}

}  // namespace wardsim
