/*
 * Builds a child object with a trigger, an obstacle and a MoneyStackBehaviour, then gives the
 * behaviour one holder per bill slot and the prefab for its bills.
 */
#include "scenes/templates/MoneyPile.h"

#include "platform/base/Random.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/render/Model.h"
#include "world/MoneyStackBehaviour.h"

namespace wardsim {
namespace {

constexpr Vec3 kSlotSize{2.1f, 0.33f, 1.27f};  // a bill at its scale in a pile, and a little air
constexpr float kMostAskew = 5;
constexpr float kTriggerHeight = 4;

}  // namespace

MoneyStackBehaviour& AddMoneyPile(Object& parent, Vec3 localPosition, PileLayout layout) {
    Object& object = parent.AddChild("Money Pile", localPosition);
    const Vec3 size = kSlotSize * Vec3(layout.columns, 0, layout.rows);
    Collider::AddBox(object, size + kUp * kTriggerHeight, kUp * (kTriggerHeight / 2));
    NavObstacle::AddTo(object, OnPlan(size));  // walkers go round, and the player flies in

    auto& pile = object.Add<MoneyStackBehaviour>();
    pile.moneyPrefab = {"Bill", [](Object& bill) { Model::Attach(bill, "bill"); }};

    Random askew;
    // Centres the grid on the object: with 2 columns and 3 rows the first slot is at (-1.05, 0,
    // -1.27).
    const Vec3 first = Flat(kSlotSize - size) / 2.0f;
    const int perLayer = layout.columns * layout.rows;
    for (int i = 0; i < perLayer * layout.layers; i++) {
        // Fills a row, then a layer, then goes up. In the default layout i = 9 gives column 1,
        // layer 1, row 1.
        const Vec3 cell = glm::ivec3(i % layout.columns, i / perLayer, i % perLayer / layout.columns);
        pile.stackElementsHolders.push_back({first + cell * kSlotSize, askew.Range(-kMostAskew, kMostAskew)});
    }
    return pile;
}

}  // namespace wardsim
