#include "scenes/level/Floors.h"

#include "platform/render/ModelBuilder.h"
#include "scenes/level/Props.h"

namespace wardsim {
namespace {

constexpr float kTile = 4;
constexpr float kBand = 2;
constexpr float kRugHem = 0.45f;

}  // namespace

Model& AddCheckedFloor(Object& parent, FloorPlan::Span x, FloorPlan::Span z, const FloorLook& look) {
    const Vec2 size = Extent(x, z);
    const Vec2 tiled = size - Vec2(2 * kBand, look.isOpenEnded ? 0 : 2 * kBand);
    ModelBuilder shapes;
    shapes.Checker({}, tiled, kTile, look.light, look.dark);
    for (const float side : {-0.5f, 0.5f}) {
        shapes.Plane(kRight * (side * (size.x - kBand)), {kBand, size.y}, look.border);
        if (!look.isOpenEnded) shapes.Plane(kForward * (side * (size.y - kBand)), {tiled.x, kBand}, look.border);
    }
    return Model::Attach(parent.AddChild("Floor", Middle(x, z)), shapes.Build());
}

void AddRugs(Object& parent, std::span<const FloorPlan::Rug> rugs) {
    ModelBuilder shapes;
    for (const FloorPlan::Rug& rug : rugs) {
        const Vec2 size = Extent(rug.x, rug.z);
        const Color dark = rug.color.Shaded(0.94f);
        shapes.Plane(Middle(rug.x, rug.z, 0.012f), size, "white");
        shapes.Checker(Middle(rug.x, rug.z, 0.024f), size - 2 * kRugHem, rug.tile, rug.color, dark);
        if (!rug.icon) continue;
        shapes.Icon(Middle(rug.x, rug.z, 0.036f), rug.icon, 0.55f * std::min(size.x, size.y),
                    Paint::Shade(rug.color, 1.6f));
        shapes.Turned({90, 0, 0});
    }
    Model::Attach(parent.AddChild("Rugs"), shapes.Build());
}

}  // namespace wardsim
