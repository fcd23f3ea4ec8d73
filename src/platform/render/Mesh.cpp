/*
 * Turns shapes into triangles. Most round shapes become a profile in (radius, height) that Spin
 * turns about y, while boxes, floors and torus ends are laid out point by point through a
 * PatchWriter. AddShape picks the builder. The Mesh constructor runs it on each shape for the
 * body, and again on a coarser copy for the shadow, which DropEnclosed and then ShadowOnly thin
 * out. SmallBody coarsens the shapes instead and removes buried triangles. The last functions pack
 * normals and planes into shorts and carry normals through a transform.
 */
#include "platform/render/Mesh.h"

#include "platform/render/Outline.h"
#include "platform/render/PatchWriter.h"

namespace wardsim {
namespace {

using Kind = Shape::Kind;

// This has to stay even. AddChecker finds a tile's colour by counting from the left edge of its
// block, so an odd number would swap the two colours in every other block.
constexpr int kTilesPerPatch = 6;     // along each side
constexpr float kSmoothBend = 0.64f;  // the cosine of the sharpest bend of a lathe that is still shaded smoothly

float Share(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }
Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

// A line to be spun about y, in (radius, height). A crease is two stations in one place.
struct Station {
    Vec2 position;
    Vec2 normal;
};
using Profile = std::vector<Station>;

// Adds steps + 1 stations, both ends included, with angles in radians from the outward direction
// towards up. A profile that runs from -90 to 90 degrees therefore climbs from the bottom pole to
// the top one.
void AddArc(Profile& profile, Vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; i++) {
        const Vec2 normal = Direction(Lerp(from, to, Share(i, steps)));
        Vec2 position = centre + normal * radius;
        // The cosine of a right angle is not quite zero in floats, and Lidded would take the rest
        // for an open end.
        if (std::abs(position.x) < radius * 1e-4f) position.x = 0;  // a pole must be one point
        profile.push_back({position, normal});
    }
}

// Closes both ends with flat lids, where they are open.
Profile Lidded(Profile profile) {
    // The profile must not be empty and must run from bottom to top, since the first lid faces
    // down and the last one up. The rim is repeated with the lid's normal, which makes a crease:
    // the side (1, -1), (1, 1) becomes (0, -1), (1, -1), (1, -1), (1, 1), (1, 1), (0, 1).
    if (const Vec2 end = profile.front().position; end.x > 0) {
        profile.insert(profile.begin(), {{{0, end.y}, {0, -1}}, {end, {0, -1}}});
    }
    if (const Vec2 end = profile.back().position; end.x > 0) {
        profile.insert(profile.end(), {{end, {0, 1}}, {{0, end.y}, {0, 1}}});
    }
    return profile;
}

// Angle 0 points along +z and 90 degrees along +x. It serves positions and normals alike, as it
// only turns them.
Vec3 Spun(Vec2 point, float radians) { return {point.x * std::sin(radians), point.y, point.x * std::cos(radians)}; }

// A whole turn shares its first column with its last, and the grid wraps round. A part of a turn
// needs one column more for its far edge, and is centred on +z: 12 sides over 90 degrees give 3
// steps and 4 columns, at -45, -15, 15 and 45 degrees.
void Spin(PatchWriter& writer, const Profile& profile, int sides, float arc = 360) {
    const bool whole = arc >= 360;
    const int steps = whole ? sides : std::max(3, static_cast<int>(std::ceil(static_cast<float>(sides) * arc / 360)));
    const int columns = whole ? steps : steps + 1;
    for (const auto& [position, normal] : profile) {
        for (int i = 0; i < columns; i++) {
            const float angle = glm::radians(arc) * (Share(i, steps) - 0.5f);
            writer.AddPoint(Spun(position, angle), Spun(normal, angle));
        }
    }
    // The grid counts from point 0, so the profile has to be the first thing added to the writer.
    // AddTorus adds its end caps after this for that reason.
    writer.AddGrid(0, static_cast<int>(profile.size()), columns, whole);
}

// The cut holds the lowest and highest height kept of a sphere of radius 1, so both lie within -1
// to 1. The steps are the arc's share of a full circle: a detail of 16 gives 8 from pole to pole
// and 4 for the upper half, whose open underside then gets a lid. AddShape stretches the result to
// its size.
Profile SphereProfile(const Shape& shape) {
    const float from = std::asin(shape.cut.x);
    const float to = std::asin(shape.cut.y);
    const auto steps = std::lround(static_cast<float>(shape.detail) * (to - from) / (2 * kPi));
    Profile profile;
    AddArc(profile, {}, 1, from, to, std::max(2, static_cast<int>(steps)));
    return Lidded(profile);
}

// size.x is the lower radius, size.z the upper one and size.y the whole height. With (1, 4, 0.5)
// the arcs are centred at heights -1 and 1.5 and end at -2 and 2; the grid between them is the
// straight side. The clamps to 0 keep the centres from passing each other, so a capsule lower than
// its radii comes out taller than size.y. Both ends are poles and need no lids.
Profile CapsuleProfile(const Shape& shape) {
    const int steps = std::max(1, (shape.detail + 2) / 4);
    const float reach = shape.size.y / 2;
    Profile profile;
    AddArc(profile, {0, std::min(0.0f, shape.size.x - reach)}, shape.size.x, -kPi / 2, 0, steps);
    AddArc(profile, {0, std::max(0.0f, reach - shape.size.z)}, shape.size.z, 0, kPi / 2, steps);
    return profile;
}

// size.x is the bottom radius and size.z the top one, so the side may slope, and `out` is square
// to that slope.
Profile CylinderProfile(const Shape& shape) {
    const Vec2 bottom{shape.size.x, -shape.size.y / 2};
    const Vec2 top{shape.size.z, shape.size.y / 2};
    const Vec2 along = Normalised(top - bottom);
    const Vec2 out{along.y, -along.x};
    const float round = std::min(shape.round, shape.size.y / 2);
    if (round <= 0) return Lidded({{bottom, out}, {top, out}});
    // Here the rims are not creases. The lid's normal sits at the inner edge of the bevel and the
    // side's at the outer edge, so shading blends across one band and looks round. Radius 1,
    // height 2 and round 0.2 give (0, -1), (0.8, -1), (1, -0.8), (1, 0.8), (0.8, 1), (0, 1).
    // Holding `round` to half the height keeps the two bevels from crossing.
    return {{{0, bottom.y}, {0, -1}},
            {{std::max(0.0f, bottom.x - round), bottom.y}, {0, -1}},
            {bottom + along * round, out},
            {top - along * round, out},
            {{std::max(0.0f, top.x - round), top.y}, {0, 1}},
            {{0, top.y}, {0, 1}}};
}

// The normal lies to the right of the direction of travel, so an outer side must be drawn upwards
// to face out. Fewer than two points give an empty profile.
Profile LatheProfile(const std::vector<Vec2>& points) {
    Profile profile;
    for (size_t i = 0; i + 1 < points.size(); i++) {
        // A repeated point has no direction, and normalising it would divide by zero.
        if (points[i] == points[i + 1]) continue;
        const Vec2 along = glm::normalize(points[i + 1] - points[i]);
        const Vec2 normal{along.y, -along.x};
        // At a gentle bend, up to about 50 degrees, the shared station gets the mean normal; at a
        // sharper one it is added again as a crease. The station pushed last still has the plain
        // normal of its segment, so the test compares neighbouring segments and not averages.
        if (!profile.empty() && glm::dot(profile.back().normal, normal) > kSmoothBend) {
            profile.back().normal = glm::normalize(profile.back().normal + normal);
        } else {
            profile.push_back({points[i], normal});
        }
        profile.push_back({points[i + 1], normal});
    }
    return profile;
}

// size.x is the radius of the ring and size.y that of the tube. The tube's last station repeats
// its first, which closes it without wrapping the rows.
void AddTorus(PatchWriter& writer, const Shape& shape, bool coarse) {
    const int tubeSides = coarse ? 4 : shape.size.y > 0.45f ? 8 : 6;
    Profile tube;
    AddArc(tube, {shape.size.x, 0}, shape.size.y, 0, 2 * kPi, tubeSides);
    Spin(writer, tube, shape.detail, shape.arc);
    if (shape.arc >= 360) return;
    // An open ring gets a flat cap at each end, facing away along the ring. The cap is a fan from
    // its first point: 6 tube sides make 6 points and 4 triangles.
    for (const float side : {-1.0f, 1.0f}) {
        const float angle = side * glm::radians(shape.arc) / 2;
        const Vec3 normal = Spun({1, 0}, angle + side * kPi / 2);
        const int first = writer.AddPoint(Spun(tube[0].position, angle), normal);
        for (int i = 1; i < tubeSides; i++) {
            writer.AddPoint(Spun(tube[i].position, angle), normal);
            if (i > 1) writer.AddTriangle(first, first + i - 1, first + i);
        }
    }
}

// The bottom keeps its width, the top is scaled by the taper, and heights between are blended:
// with a taper of 0.5, a point at half height is scaled by 0.75.
Vec3 Tapered(const Shape& shape, Vec3 point) {
    const Vec2 scale = Lerp(Vec2(1), shape.taper, point.y / shape.size.y + 0.5f);
    return {point.x * scale.x, point.y, point.z * scale.y};
}

void AddSharpBox(PatchWriter& writer, const Shape& shape) {
    for (int face = 0; face < 6; face++) {
        Vec3 normal(0), u(0), v(0);
        normal[face % 3] = face < 3 ? 1 : -1;
        u[(face + 1) % 3] = v[(face + 2) % 3] = 1;
        std::array corners{normal - u - v, normal + u - v, normal + u + v, normal - u + v};
        for (Vec3& corner : corners) corner = Tapered(shape, corner * shape.size / 2.0f);
        // The cross product of the diagonals follows the slope a taper gives the face, and the
        // sign turns it outwards. It is zero where a taper has shrunk the top to a line or a
        // point, and such a face is left out.
        const Vec3 slant = glm::cross(corners[2] - corners[0], corners[3] - corners[1]) * normal[face % 3];
        if (slant != Vec3(0)) writer.AddFace(corners, slant);
    }
}

// A sphere pulled apart at its three equators.
void AddRoundedBox(PatchWriter& writer, const Shape& shape) {
    const float round = std::min({shape.round, shape.size.x / 2, shape.size.y / 2, shape.size.z / 2});
    const Vec3 inner = shape.size / 2.0f - round;
    const int steps = std::min(shape.detail, 4);
    const int perQuarter = steps + 1;
    // The last index of one quarter and the first of the next give the same angle: with 4 steps,
    // indices 4 and 5 are both at 90 degrees. Their points differ only in the corner they are
    // moved to, and the flat faces of the box span the gap.
    const auto angleOf = [&](int index) { return kPi / 2 * Share(index - index / perQuarter, steps); };

    const int rows = 2 * perQuarter;
    const int columns = 4 * perQuarter;
    for (int row = 0; row < rows; row++) {
        // At the poles the radius is set to exactly 0, so that all points of a quarter fall
        // together and the flat lid needs just one from each quarter.
        const bool isPole = row == 0 || row == rows - 1;
        const Vec2 tilt = Direction(angleOf(row) - kPi / 2) * Vec2(isPole ? 0 : 1, 1);
        for (int column = 0; column < columns; column++) {
            const int quarter = column / perQuarter;
            const Vec3 corner{quarter < 2 ? 1 : -1, row < perQuarter ? -1 : 1, quarter % 3 == 0 ? 1 : -1};
            const Vec3 normal = Spun(tilt, angleOf(column));
            writer.AddPoint(Tapered(shape, corner * inner + normal * round), normal);
        }
    }
    writer.AddGrid(0, rows, columns, true);
    for (const int lid : {0, (rows - 1) * columns}) {
        writer.AddQuad(lid, lid + perQuarter, lid + 2 * perQuarter, lid + 3 * perQuarter);
    }
}

// Calls back with rectangles that together cover what of `rect` lies outside every hole.
template <class Add>
void LeaveOut(const Rect& rect, std::span<const Rect> holes, Add add) {
    // The first hole that overlaps cuts the rectangle into strips in front and behind, at full
    // width, and pieces to the left and right between them. A 4 by 4 rectangle with a 2 by 2 hole
    // in its middle gives areas of 4, 4, 2 and 2. The pieces only need the holes after this one:
    // they lie outside it, and the earlier ones missed the whole rectangle. One wholly inside a
    // hole yields nothing.
    for (size_t i = 0; i < holes.size(); i++) {
        const Rect& hole = holes[i];
        if (!rect.Overlaps(hole)) continue;
        const std::span<const Rect> rest = holes.subspan(i + 1);
        if (rect.min.y < hole.min.y) LeaveOut({rect.min, {rect.max.x, hole.min.y}}, rest, add);
        if (hole.max.y < rect.max.y) LeaveOut({{rect.min.x, hole.max.y}, rect.max}, rest, add);
        const float front = std::max(rect.min.y, hole.min.y);
        const float back = std::min(rect.max.y, hole.max.y);
        if (rect.min.x < hole.min.x) LeaveOut({{rect.min.x, front}, {hole.min.x, back}}, rest, add);
        if (hole.max.x < rect.max.x) LeaveOut({{hole.max.x, front}, {rect.max.x, back}}, rest, add);
        return;
    }
    add(rect);
}

void AddChecker(Surface& surface, const Shape& shape) {
    const Vec2 size{shape.size.x, shape.size.z};
    const Vec2 tile = shape.tile > 0 ? Vec2(shape.tile) : size;
    if (tile.x <= 0 || tile.y <= 0) return;
    // The small amount taken off keeps a rounding error from adding a row of slivers. The last
    // tile is cut at the edge: size 10 with tiles of 4 gives 3 tiles, with edges at -5, -1, 3 and
    // 5.
    const glm::ivec2 tiles = glm::ceil(size / tile - 1e-3f);
    const auto corner = [&](int x, int z) { return glm::min(Vec2(x, z) * tile, size) - size / 2.0f; };
    const std::span<const Rect> holes = shape.holes ? std::span<const Rect>(*shape.holes) : std::span<const Rect>();
    // A patch has one paint, so each block is written twice, once for each colour. Blocks are kept
    // small so that those out of view can be culled.
    const auto addBlock = [&](int left, int front, int parity) {
        PatchWriter writer(surface, shape.transform,
                           {.paint = parity ? shape.paint2 : shape.paint, .glow = shape.glow});
        const auto addFace = [&writer](const Rect& face) {
            writer.AddFace({Vec3(face.min.x, 0, face.min.y), Vec3(face.max.x, 0, face.min.y),
                            Vec3(face.max.x, 0, face.max.y), Vec3(face.min.x, 0, face.max.y)},
                           kUp);
        };
        for (int z = front; z < std::min(front + kTilesPerPatch, tiles.y); z++) {
            for (int x = left + (z + parity) % 2; x < std::min(left + kTilesPerPatch, tiles.x); x += 2) {
                LeaveOut({corner(x, z), corner(x + 1, z + 1)}, holes, addFace);
            }
        }
    };
    for (int front = 0; front < tiles.y; front += kTilesPerPatch) {
        for (int left = 0; left < tiles.x; left += kTilesPerPatch) {
            addBlock(left, front, 0);
            addBlock(left, front, 1);
        }
    }
}

// The box around a ring, a figure or a slanting rail says nothing of where it stands.
float Footprint(const Shape& shape) {
    // Whether an axis of the shape lies within about 14 degrees of one of the axes of its space.
    const auto isSquare = [&](int axis) {
        const Vec3 side = glm::abs(Normalised(Vec3(shape.transform[axis])));
        return std::max({side.x, side.y, side.z}) > 0.97f;
    };
    if (shape.kind == Kind::Torus || shape.kind == Kind::Polygon || !isSquare(1)) return 0;
    // A square inside a circle reaches about 0.7 of the circle's width, so 0.6 stays within a
    // round outline.
    if (shape.kind != Kind::Box) return 0.6f;
    return isSquare(0) ? 0.95f : 0;
}

// DropBuried tests points against the planes of a convex shape, and ShadowOnly throws its
// triangles away, so a kind may be listed only if no setting can make it hollow or dented. A cut
// sphere qualifies because its lids are flat. Leaving a kind out only costs triangles.
bool IsConvex(const Shape& shape) {
    switch (shape.kind) {
        case Kind::Box:
        case Kind::Sphere:
        case Kind::Capsule:
        case Kind::Cylinder: return true;
        default: return false;
    }
}

void AddShape(Surface& surface, const Shape& shape, bool coarse) {
    if (shape.kind == Kind::Checker) return AddChecker(surface, shape);

    // Only the sphere is built at radius 1 and stretched by its transform; the other builders work
    // the size into their points.
    const Mat4 stretch = Placement({}, kNoRotation, shape.kind == Kind::Sphere ? shape.size : Vec3(1));
    PatchWriter writer(
        surface, shape.transform * stretch,
        {.paint = shape.paint, .glow = shape.glow, .footprint = Footprint(shape), .convex = IsConvex(shape)});
    const int sides = std::max(3, shape.detail);
    const Vec3 size = shape.size;
    // Lathe and Polygon read through `points`, which must be set for them.
    switch (shape.kind) {
        case Kind::Box: return shape.round > 0 && !coarse ? AddRoundedBox(writer, shape) : AddSharpBox(writer, shape);
        case Kind::Sphere: return Spin(writer, SphereProfile(shape), sides);
        case Kind::Capsule: return Spin(writer, CapsuleProfile(shape), sides);
        case Kind::Cylinder: return Spin(writer, CylinderProfile(shape), sides);
        case Kind::Torus: return AddTorus(writer, shape, coarse);
        case Kind::Lathe: return Spin(writer, LatheProfile(*shape.points), sides);
        case Kind::Disc: return Spin(writer, {{{size.x, 0}, {0, 1}}, {{size.y, 0}, {0, 1}}}, sides, shape.arc);
        case Kind::Polygon: return Outline{{*shape.points}}.Extrude(writer, size.z, true);
        case Kind::Text: return Outline::OfText(shape.text.Text(), size.y).Extrude(writer, size.z, size.z > 0);
        case Kind::Icon: return Outline::OfIcon(shape.text, size.y).Extrude(writer, size.z, size.z > 0);
        case Kind::Checker: return;
    }
}

// Trim that lies within a larger solid, such as a belt or a label, adds nothing to that one's shadow.
void DropEnclosed(std::vector<Surface::Patch>& patches) {
    constexpr float kSlack = 0.12f;
    const auto encloses = [](const Surface::Patch& outer, const Surface::Patch& inner) {
        const Vec3 extent = outer.bounds.extent;
        const Vec3 room = extent * outer.footprint + kSlack;
        const Vec3 reach = glm::abs(inner.bounds.centre - outer.bounds.centre) + inner.bounds.extent;
        // An outer patch must have the larger extent, so none encloses itself and two equal ones
        // do not remove each other. An outer extent of 1 with a footprint of 0.95 leaves room for
        // 1.07, enough to drop a belt that reaches 1.05. A footprint of 0 leaves just the slack.
        return LengthSquared(inner.bounds.extent) < LengthSquared(extent) && glm::min(reach, room) == reach;
    };
    // The test runs against a copy because erase_if moves the patches while it works.
    const std::vector<Surface::Patch> all = patches;
    std::erase_if(patches, [&](const Surface::Patch& inner) {
        return std::ranges::any_of(all, [&](const Surface::Patch& outer) { return encloses(outer, inner); });
    });
}

// Keeps only what the sun's shadow reads: the points of the patches left, and the triangles of those that are not
// convex, whose shadow is the outline of their points.
Surface ShadowOnly(const Surface& shadow) {
    Surface kept;
    kept.patches = shadow.patches;
    for (Surface::Patch& patch : kept.patches) {
        // Both spans are taken before the patch's offsets are changed, as they are found through
        // them. The triangles can be copied as they are, since their corners count from the
        // patch's own first point.
        const auto points = shadow.Points(patch);
        const auto triangles = patch.convex ? std::span<const Surface::Triangle>() : shadow.Triangles(patch);
        patch.firstPoint = static_cast<uint32_t>(kept.points.size());
        patch.firstTriangle = static_cast<uint32_t>(kept.triangles.size());
        patch.triangleCount = static_cast<uint32_t>(triangles.size());
        kept.points.insert(kept.points.end(), points.begin(), points.end());
        kept.triangles.insert(kept.triangles.end(), triangles.begin(), triangles.end());
    }
    return kept;
}

}  // namespace

Mesh::Mesh(std::span<const Shape> shapes) {
    for (const Shape& shape : shapes) {
        AddShape(body, shape, false);
        // What is see-through casts no shadow.
        if (!shape.shadow || shape.paint.color.a < 1) continue;
        Shape coarse = shape;
        coarse.detail = std::max(4, shape.detail * 2 / 3);
        coarse.round = 0;
        AddShape(shadow, coarse, true);
    }
    // Enclosed patches go first, so that ShadowOnly leaves their points behind as well.
    DropEnclosed(shadow.patches);
    shadow = ShadowOnly(shadow);
    // Starting from the first patch keeps the origin out of the bounds, which empty default bounds
    // would draw in.
    if (!body.patches.empty()) bounds = body.patches[0].bounds;
    for (const Surface::Patch& patch : body.patches) bounds = bounds.With(patch.bounds);
    for (Surface* surface : {&body, &shadow}) {
        surface->points.shrink_to_fit();
        surface->triangles.shrink_to_fit();
        surface->patches.shrink_to_fit();
    }
}

namespace {

// Whether a point lies deeper than `margin` behind every face of a closed patch whose faces are turned outwards: then
// it is inside it, and so is a triangle of three such points, for these points make a convex set.
bool IsWithin(const Surface& surface, const Surface::Patch& patch, Vec3 point, float margin) {
    // A cheap test against the box comes first, and spares most points the walk over all planes.
    // Planes have unit length here, so the margin is a distance in the units of the body.
    const Vec3 offset = glm::abs(point - patch.bounds.centre) - patch.bounds.extent;
    if (std::max({offset.x, offset.y, offset.z}) > -margin) return false;
    return std::ranges::all_of(surface.Triangles(patch), [&](const Surface::Triangle& triangle) {
        const Vec4 plane = triangle.Plane();
        return glm::dot(Vec3(plane), point) + plane.w < -margin;
    });
}

// Drops the triangles that lie wholly inside an opaque solid of the same body, such as the half of an ear within the
// head. The patches stay, each in its place, so that a patch's row is still found by its index.
void DropBuried(Surface& body) {
    // The margin keeps triangles that lie flush with a solid's face. It also keeps two equal
    // solids in one place from burying each other, as the points of each lie on the other's faces
    // and not beneath them.
    constexpr float kMargin = 0.01f;
    std::vector<Surface::Triangle> kept;
    kept.reserve(body.triangles.size());
    std::vector<uint32_t> firsts;  // into what is kept; the solids are measured by all they had till the end
    for (const Surface::Patch& patch : body.patches) {
        const auto points = body.Points(patch);
        firsts.push_back(static_cast<uint32_t>(kept.size()));
        for (const Surface::Triangle& triangle : body.Triangles(patch)) {
            const bool buried = std::ranges::any_of(body.patches, [&](const Surface::Patch& solid) {
                if (&solid == &patch || !solid.convex || solid.paint.color.a < 1) return false;
                return std::ranges::all_of(triangle.corners, [&](uint16_t corner) {
                    return IsWithin(body, solid, points[corner].position, kMargin);
                });
            });
            if (!buried) kept.push_back(triangle);
        }
    }
    // The extra entry closes the last patch: patches that keep 10, 0 and 5 triangles give 0, 10,
    // 10, 15, and each count is the difference to the next entry.
    firsts.push_back(static_cast<uint32_t>(kept.size()));
    for (size_t i = 0; i < body.patches.size(); i++) {
        body.patches[i].firstTriangle = firsts[i];
        body.patches[i].triangleCount = firsts[i + 1] - firsts[i];
    }
    body.triangles = std::move(kept);
}

}  // namespace

// Each shape is copied because Coarsen changes it. No shadow is built.
Surface SmallBody(std::span<const Shape> shapes, float tolerance) {
    Surface body;
    for (Shape shape : shapes) {
        shape.Coarsen(tolerance);
        AddShape(body, shape, false);
    }
    DropBuried(body);
    return body;
}

Surface::Point Surface::Point::At(Vec3 position, Vec3 normal) {
    // Dividing by the sum of the parts puts the normal on an octahedron, where x and y are enough
    // to find the size of z. It must not be zero.
    Vec2 flat = Vec2(normal) / (std::abs(normal.x) + std::abs(normal.y) + std::abs(normal.z));
    // The lower half is folded out over the corners of the square. Straight down, (0, 0, -1),
    // becomes (1, 1), and Normal() finds z = 1 - 1 - 1 = -1 and folds x and y back to 0. The sides
    // count zero as positive, since a sign of 0 would lose the fold.
    if (normal.z < 0) {
        const Vec2 side{flat.x >= 0 ? 1 : -1, flat.y >= 0 ? 1 : -1};
        flat = (1.0f - glm::abs(Vec2(flat.y, flat.x))) * side;
    }
    const glm::i16vec2 folded = glm::round(glm::clamp(flat, -1.0f, 1.0f) * kUnit);
    return {position, {folded.x, folded.y}};
}

Surface::Triangle Surface::Triangle::Of(Vec3 normal, Vec3 corner, std::array<uint16_t, 3> corners) {
    const glm::i16vec3 stored = glm::round(normal * kUnit);
    // The distance is measured along the rounded normal, so the stored plane still passes through
    // the corner. For a normal of +y and a corner at height 2 it is -65534; an eye at height 3
    // gives 98301 - 65534 > 0 and sees the front.
    return {{stored.x, stored.y, stored.z}, corners, -glm::dot(Vec3(stored), corner)};
}

// The cofactors are the inverse transpose times the determinant, found without dividing, so a
// flattened transform does no harm. A scale of (2, 1, 1) gives (1, 2, 2), which tilts normals away
// from the stretched axis. A mirroring transform has a negative determinant and would turn normals
// inwards, hence the change of sign.
glm::mat3 NormalTransform(const Mat4& transform) {
    const Vec3 x = transform[0], y = transform[1], z = transform[2];
    const glm::mat3 cofactors{glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)};
    return glm::dot(x, cofactors[0]) < 0 ? -cofactors : cofactors;
}

}  // namespace wardsim
