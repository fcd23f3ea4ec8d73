// The hospital as the first purchase: its pad and starter money, and the wooded plot that it replaces.
#include "platform/base/Assets.h"
#include "platform/render/ModelBuilder.h"
#include "scenes/level/Grove.h"
#include "scenes/level/LevelParts.h"
#include "scenes/level/Props.h"
#include "scenes/templates/MoneyPile.h"
#include "world/EnvironmentSwitches.h"
#include "world/Level.h"
#include "world/MoneyStackBehaviour.h"
#include "world/PurchaseShop.h"

namespace wardsim {
namespace {

constexpr float kPileDrop = 0.11f;  // the building puts its pile this far below itself
constexpr float kFenceLength = 8;
constexpr float kSignAside = 8.5f;  // clear of the marker over the pad

// The plot has no walkable floor: that comes with the building.
Object& BuildPlot(const LevelSite& site) {
    const FloorPlan::Building& plan = site.plan.building;
    const FloorPlan::Span depth{plan.lobby.from, plan.Back()};
    Object& plot = site.ground.AddChild("Plot");
    ModelBuilder shapes;
    shapes.Checker(Middle(plan.width, depth, -0.04f), Extent(plan.width, depth), 16, "grass", "grass*0.975");
    AddForecourt(shapes, site.plan, true);
    const int panels = static_cast<int>(plan.width.Length() / kFenceLength);
    for (int i = 0; i < panels; ++i) {
        shapes.Include("picketFence", {plan.width.from + kFenceLength * (static_cast<float>(i) + 0.5f), 0, depth.from});
    }
    shapes.Include("forSaleSign", {plan.pad.x - kSignAside, 0, depth.from + 0.6f});
    Model::Attach(plot, shapes.Build());
    return plot;
}

}  // namespace

Object& BuildBuilding(const LevelSite& site) {
    Object& object = site.ground.AddChild("Building", site.plan.building.pad + kUp * kPileDrop);
    auto& building = object.Add<PurchaseShop>();
    building.SetPrice(site.economy.building);
    building.SetCaption({"icon/hospital", "Hospital"});
    building.SetPadPlace(-kUp * kPileDrop);
    building.purchaseZoneColor = Assets::PaletteColor("white");
    building.moneyStackBehaviour = AddMoneyPile(object, {}, {.layers = 12});

    building.trees = site.ground.AddChild("Plot trees");
    PlantGroves(*building.trees, site.plan.street.plotGroves);
    building.envOnOff = object.Add<HospitalEnvironmentOnOff>();
    building.envOnOff->offGrass = BuildPlot(site);

    // The building's scale is fixed by its rules, so the looks inside undo it.
    Object& graphics = site.ground.AddChild("Hospital");
    graphics.SetLocalScale(PurchaseShop::kBuildingScale);
    graphics.SetActive(false);
    building.graphicsObject = graphics;
    Object& scenery = graphics.AddChild("Scenery");
    scenery.SetLocalScale(1 / PurchaseShop::kBuildingScale);
    building.envOnOff->onObjects = {scenery};

    site.level.shopEntrance = building;
    return AddRising(scenery, "Rising");
}

}  // namespace wardsim
