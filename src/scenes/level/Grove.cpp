/*
 * Sets out each grove as a straight row of trees with one bush or patch of flowers in each gap
 * between them. One random source and one running count serve all the groves, so changing a row
 * alters the look of those planted after it.
 */
#include "scenes/level/Grove.h"

#include <array>

#include "platform/base/Assets.h"
#include "platform/base/Random.h"
#include "scenes/level/Props.h"

namespace wardsim {
namespace {

constexpr std::array kTrees{"tree", "limeTree", "pine", "tree", "blossomTree"};
constexpr std::array kPetals{"white", "pink", "purple", "red"};
constexpr float kStray = 1.8f;  // from the row's line

}  // namespace

void PlantGroves(Object& parent, std::span<const FloorPlan::Grove> groves) {
    Random random(groves.size());
    const auto near = [&random](Vec3 place) {
        const Vec2 stray = random.InsideUnitCircle() * kStray;
        return place + Vec3(stray.x, 0, stray.y);
    };

    size_t planted = 0;
    for (const FloorPlan::Grove& grove : groves) {
        const Vec3 step = Normalised(grove.to - grove.from) * grove.spacing;
        // The distance is cut to whole gaps: 25 at a spacing of 10 gives 2 gaps and 3 trees, and
        // the last 5 stay bare. The spacing must be above zero.
        const int gaps = static_cast<int>(glm::distance(grove.from, grove.to) / grove.spacing);
        for (int i = 0; i <= gaps; ++i, ++planted) {
            const Vec3 place = grove.from + step * static_cast<float>(i);
            Object& tree = AddProp(parent, kTrees[planted % kTrees.size()], near(place)).GetObject();
            tree.SetLocalEuler({0, random.Range(-50, 50), 0});
            tree.SetLocalScale(random.Range(0.85f, 1.15f));
            if (i == gaps) continue;

            const bool isBush = planted % 3 == 0;
            Model& filler = AddProp(parent, isBush ? "bush" : "flowers", near(place + step * 0.5f));
            if (!isBush) filler.SetSlot("petals", Assets::PaletteColor(random.Pick(kPetals)));
        }
    }
}

}  // namespace wardsim
