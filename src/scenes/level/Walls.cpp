/*
 * Turns spans and points of the floor plan into boxes, planes, icons and text, gathered in one
 * ModelBuilder. Across and Along reduce their spans to a centre and a footprint for Add, which
 * stacks plaster, skirting and cap. Blockers take effect as each wall or post is added, but
 * nothing can be seen until Build attaches the gathered shapes, so Build ends the chain of calls.
 */
#include "scenes/level/Walls.h"

#include <cctype>
#include <numbers>

#include "platform/navigation/NavMesh.h"
#include "scenes/level/Props.h"

namespace wardsim {
namespace {

constexpr float kThickness = 1;
constexpr float kCapHeight = 0.6f;
constexpr float kCapOverhang = 0.4f;
constexpr float kSkirtingHeight = 1.3f;
constexpr float kSkirtingOverhang = 0.16f;
constexpr float kPictureHeight = 3.1f;

Vec3 Solid(Vec2 footprint, float height) { return {footprint.x, height, footprint.y}; }

}  // namespace

Walls::Walls(Object& parent, Color trim) : object(parent.AddChild("Walls")), trim(trim) {}

// Runs half a thickness past both ends of the span to fill the corners, where Along stops half a
// thickness short. In a room 10 by 10 between wall middles, cross walls are 11 long and the others
// 9, so they meet without overlapping.
Walls& Walls::Across(FloorPlan::Span x, float z, float height) {
    Add({x.Middle(), 0, z}, {x.Length() + kThickness, kThickness}, height);
    return *this;
}

Walls& Walls::Along(float x, FloorPlan::Span z, float height) {
    Add({x, 0, z.Middle()}, {kThickness, z.Length() - kThickness}, height);
    return *this;
}

// Its blocker stands on a corner, so that whoever slides along the wall, or into the doorway beside it, is led round.
Walls& Walls::Post(Vec3 at, float height) {
    constexpr float kReach = 2.1f;  // of walkers' middles, straight out from the post's
    shapes.Box(at + kUp * (height / 2), {1.7f, height, 1.7f}, "white", 0.35f);
    shapes.Sphere(at + kUp * (height + 0.35f), Vec3(0.7f), trim);
    Object& blocker = AddPoint(object, "Post", at, 45);
    // The square is turned by 45 degrees, so its corners point along and across the wall. Half its
    // side plus the clearance comes to 2.1 / sqrt 2, about 1.485, which puts the corner of the
    // walkers' limit at 2.1.
    Block(blocker, Vec2(2 * (kReach / std::numbers::sqrt2_v<float> - NavMesh::kClearance)));
    return *this;
}

Walls& Walls::Hang(Name model, float x, float z) {
    shapes.Include(model, {x, kPictureHeight, z - kThickness / 2});
    return *this;
}

Walls& Walls::Sign(float x, float z, Name icon, const std::string& text) {
    constexpr float kLetterSize = 1.1f;
    constexpr float kLetterWidth = 1.16f;
    constexpr float kIconRoom = 2.6f;
    std::string capitals = text;
    for (char& letter : capitals) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // Estimated from the letter count: six letters give 6.96 + 2.6 + 1.6 = 11.16.
    const float width = kLetterWidth * static_cast<float>(text.size()) + kIconRoom + 1.6f;

    // It leans back, to face the camera.
    const Vec3 lean{25, 0, 0};
    const auto on = [&](float across, float out) {
        return Vec3(x, kTall + 0.9f, z - 0.5f) + Euler(lean) * Vec3(across, 0, -out);
    };
    shapes.Box(on(0, -0.1f), {width + 0.5f, 2.9f, 0.5f}, "white", 0.24f).Turned(lean);
    shapes.Box(on(0, 0), {width, 2.4f, 0.5f}, Paint::Shade(trim, 0.88f), 0.24f).Turned(lean);
    shapes.Icon(on((kIconRoom - width) / 2 + 0.3f, 0.28f), icon, 2.1f, "white").Turned(lean).Glowing();
    shapes.Text(on(kIconRoom / 2 - 0.2f, 0.28f), capitals, kLetterSize, "white").Turned(lean).Glowing();
    return *this;
}

Model& Walls::Build() { return Model::Attach(object, shapes.Build()); }

void Walls::Add(Vec3 centre, Vec2 footprint, float height) {
    // The cap is centred on the plaster's top edge, so its own top lands exactly on `height`: at
    // 5.4 the plaster ends at 5.1 and the cap spans 4.8 to 5.4.
    const float plaster = height - kCapHeight / 2;
    const float skirting = std::min(kSkirtingHeight, height / 3);
    shapes.Box(centre + kUp * (plaster / 2), Solid(footprint, plaster), Paint::Shade(trim, 1.7f), 0);
    // Pastels go muddy in the low light that falls on a wall facing the camera, so those are left unlit.
    if (footprint.x > footprint.y) {
        // The 0.02 holds the plane just clear of the plaster behind it, or the two would flicker.
        shapes.Plane(centre + Vec3(0, plaster / 2, -kThickness / 2 - 0.02f), {footprint.x, plaster},
                     Paint::Shade(trim, 1.68f).Shaded(0.97f));
        shapes.Turned({-90, 0, 0}).Glowing();
    }
    shapes.Box(centre + kUp * (skirting / 2), Solid(footprint + kSkirtingOverhang, skirting), Paint::Shade(trim, 1.1f),
               0);
    shapes.WithoutShadow();
    shapes.Box(centre + kUp * plaster, Solid(footprint + kCapOverhang, kCapHeight), trim, 0.22f);
    Block(object, footprint, centre);
}

}  // namespace wardsim
