// The corridor and the rooms along it, a row of two at a time. The rows before the first wing come with the building.
// Each wing is a building site until its area is bought, and the last wing reaches to the back, with the gate's barrier
// in it.
#include "platform/base/Assets.h"
#include "scenes/level/Floors.h"
#include "scenes/level/PlanReading.h"
#include "scenes/level/Props.h"
#include "scenes/level/TreatmentRoom.h"
#include "scenes/level/Walls.h"
#include "scenes/templates/Pads.h"
#include "scenes/templates/Pickups.h"
#include "world/Area.h"
#include "world/EnvironmentSwitches.h"
#include "world/Level.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

using Span = FloorPlan::Span;

// Zones 1 and 2 are row 0, zones 3 and 4 row 1. Zone 0, the lobby, has no row, yet the division
// would round it to 0, so pass ids from 1.
int RowOf(int zoneId) { return (zoneId - 1) / 2; }

constexpr FloorLook kCorridorFloor{
    .light = {0.96f, 0.98f, 1}, .dark = {0.87f, 0.92f, 0.98f}, .border = {0.73f, 0.82f, 0.93f}, .isOpenEnded = true};

// A stripe of each room's colour runs up the corridor and turns in at its door.
void AddGuideLines(Object& scenery, const FloorPlan& plan, int row) {
    constexpr float kWidth = 0.6f;
    constexpr float kApart = 0.7f;
    constexpr float kHeight = 0.02f;
    const Span corridor = plan.building.corridor;
    const Span depth = plan.building.Row(row);
    const float door = depth.from + plan.room.door.Middle();
    ModelBuilder lines;
    for (const int east : {0, 1}) {
        // `rooms` counts from 0 and zones from 1, so the room of zone `id` is at `id - 1`: row 1
        // reads entries 2 and 3, for zones 3 and 4.
        const Color color = Paint::Shade(plan.rooms[2 * row + east].trim, 1.15f);
        const float x = corridor.Middle() + (east ? kApart : -kApart);
        const Span across = east ? Span{x, corridor.to} : Span{corridor.from, x};
        lines.Plane({x, kHeight, depth.Middle()}, {kWidth, depth.Length()}, color);
        lines.Plane({across.Middle(), kHeight, door}, {across.Length(), kWidth}, color);
    }
    Model::Attach(scenery.AddChild("Guide lines"), lines.Build());
}

// Rows must be built in rising order, west before east, because each room is appended to the
// level's zones and later code looks zones up by id as an index.
void BuildRow(const LevelSite& site, int row, Object& scenery) {
    const FloorPlan::Building& plan = site.plan.building;
    AddCheckedFloor(scenery, plan.corridor, plan.Row(row), kCorridorFloor);
    AddWalkableFloor(scenery, plan.corridor, plan.Row(row));
    AddGuideLines(scenery, site.plan, row);
    Object& furniture = scenery.AddChild("Furniture", {plan.corridor.Middle(), 0, plan.Row(row).from});
    AddProps(furniture, site.plan.corridor.props);
    AddFills(furniture, site.plan.corridor.fills);

    Zone& west = BuildTreatmentRoom(site, 2 * row + 1, scenery);
    Zone& east = BuildTreatmentRoom(site, 2 * row + 2, scenery);
    // Both rooms have to exist before either can be pointed at the other.
    west.Build().oppositeZone = east;
    east.Build().oppositeZone = west;
}

// Stands across the corridor at the near edge of `row`. Gives the barrier, which the caller stores
// as the `levelUnlockZone` of an area or a zone.
Object& AddLevelBarrier(Object& scenery, const FloorPlan::Building& plan, int row, int level) {
    Object& barrier = AddProp(scenery, "levelBarrier", {plan.corridor.Middle(), 0, plan.Row(row).from}).GetObject();
    Block(barrier, {plan.corridor.Length(), 1});

    const auto addBoard = [&barrier](Vec3 at, ModelBuilder& shapes) -> Object& {
        Object& board = barrier.AddChild("Board", at);
        board.SetLocalEuler({25, 0, 0});
        return Model::Attach(board, shapes.Build()).GetObject();
    };
    ModelBuilder shapes;
    shapes.Include("levelBoard", {}).Text({1.1f, 0, -0.23f}, "LEVEL " + std::to_string(level), 1.1f, "white").Glowing();
    addBoard({0, 3.9f, -0.4f}, shapes);

    Object& description = addBoard({0, 7.2f, 1.2f}, shapes.Include("levelHint", {}));
    // The hint starts hidden and is handed to LevelUnlockBar.
    description.SetActive(false);
    barrier.Add<LevelUnlockBar>().descriptionBar = description;
    // The trigger is 12 deep against the blocker's 1, so it can be entered without getting past
    // the barrier.
    AddTrigger(barrier, {plan.corridor.Length(), 12});
    return barrier;
}

Object& AddBuildingSite(Object& scenery, const FloorPlan& plan, int firstRow, int lastRow) {
    const FloorPlan::Building& building = plan.building;
    const Span depth{building.Row(firstRow).from, building.Row(lastRow).to};
    const float middle = building.corridor.Middle();
    Object& site = scenery.AddChild("Building site");

    // The corridor's slab is already poured, since the pads of the rooms to come lie on it.
    ModelBuilder ground;
    // Two strips of earth, from the building's sides to the corridor's edges. The corridor between
    // them gets its own colours below.
    for (const Span x :
         {Span{building.width.from, building.corridor.from}, Span{building.corridor.to, building.width.to}}) {
        ground.Checker(Middle(x, depth), Extent(x, depth), 8, "#e6c694", "#e1be88");
    }
    ground.Checker(Middle(building.corridor, depth), Extent(building.corridor, depth), 8, "#cfd5df", "#c4cbd8");
    Model::Attach(site.AddChild("Ground"), ground.Build());
    for (int row = firstRow; row <= lastRow; ++row) {
        AddProps(site.AddChild("Materials", {middle, 0, building.Row(row).from}), plan.corridor.siteProps);
    }

    // Only the way to the area's pad can be walked on.
    const Span approach{depth.from, depth.from + plan.corridor.fence};
    AddWalkableFloor(site, building.corridor, approach);
    AddProp(site, "siteFence", {middle, 0, approach.to});
    for (const float x : {building.corridor.from, building.corridor.to}) {
        AddProp(site, "siteRail", {x, 0, approach.Middle()});
    }
    return site;
}

// `id` counts from 0 and indexes both the wings and the area prices, so those lists must run in
// the same order.
void BuildArea(const LevelSite& site, int id, Object& scenery) {
    const FloorPlan& plan = site.plan;
    const auto& wings = site.level.progression.wings;
    const int firstRow = RowOf(wings[id].opens);
    // A wing ends on the row before the next one opens. If wings open at zones 5 and 9, the first
    // covers rows 2 and 3, since RowOf(9) is 4. The last takes whatever rows remain.
    const int lastRow = id + 1 == std::ssize(wings) ? plan.building.rows - 1 : RowOf(wings[id + 1].opens) - 1;
    const Vec3 start{plan.building.corridor.Middle(), 0, plan.building.Row(firstRow).from};

    Object& built = AddRising(scenery, "Wing");
    // Switched off before the rows go in, so that none of their looks show until the purchase
    // turns the wing on. The zones themselves join the level now, which keeps their ids and
    // indices in step.
    built.SetActive(false);
    for (int row = firstRow; row <= lastRow; ++row) BuildRow(site, row, built);

    Object& object = site.ground.AddChild("Area", start + plan.corridor.areaPad);
    auto& area = object.Add<Area>();
    area.id = id;
    area.SetPrice(site.economy.areas[id]);
    area.SetCaption({"icon/hospital", "New wing"});
    area.areaColor = Assets::PaletteColor("yellow");
    area.newAreaPurchaseAreaBehaviour = AddScenePad(object, {});
    // The barrier hangs under `scenery`, not under the wing, because it has to be seen while the
    // wing is still switched off.
    area.levelUnlockZone = AddLevelBarrier(scenery, plan.building, firstRow, wings[id].level);
    area.onPurchaseEnableObjects = {built};
    area.onPurchaseDisableObjects = {AddBuildingSite(scenery, plan, firstRow, lastRow)};
    // Appended in order of `id`, so that LinkPurchases can pair `areas[id]` with `wings[id]`.
    site.level.areas.emplace_back(area);

    // Each area adds one to the lobby's pickup points.
    Zone& lobby = *site.level.zones[0];
    lobby.Build().cashSpawnAreas.emplace_back(AddCashPickup(lobby.GetObject(), start + plan.corridor.cash));
    lobby.Build().magnetSpawnArea.emplace_back(AddMagnetPickup(lobby.GetObject(), start + plan.corridor.magnet));
}

// Closes the corridor at the back. What it adds goes under the last wing, so the gate's barrier,
// the end wall and the fountain appear only once that wing is bought.
void EndCorridor(const LevelSite& site, Object& lastWing) {
    const FloorPlan::Building& plan = site.plan.building;
    const Progression& progression = site.level.progression;
    site.level.zones[progression.gatedZone]->Build().levelUnlockZone =
        AddLevelBarrier(lastWing, plan, RowOf(progression.gatedZone), progression.gateLevel);

    const float middle = plan.corridor.Middle();
    Walls(lastWing, Assets::PaletteColor("teal"))
        .Across({plan.corridor.from + 1, plan.corridor.to - 1}, plan.Back(), Walls::kTall - 0.1f)
        .Hang("window", middle - 3.5f, plan.Back())
        .Hang("window", middle + 3.5f, plan.Back())
        .Build();
    // The blocker is 10 deep and centred 1 north of the fountain, so it runs from 10 short of the
    // back right up to it, and nobody can walk in behind.
    Block(AddProp(lastWing, "fountain", {middle, 0, plan.Back() - 6}).GetObject(), {8, 10}, {0, 0, 1});
}

// Each room leads on to the next, and a room that leads to a wing also to its area.
void LinkPurchases(Level& level) {
    // Starts after the lobby and stops before the last zone, which has no next room. Comparing `id
    // + 1` also avoids the wrap of `size() - 1` on an empty list.
    for (size_t id = 1; id + 1 < level.zones.size(); ++id) {
        level.zones[id]->Build().zonePurchaseCases = {{nullptr, level.zones[id + 1], nullptr}};
    }
    const auto& wings = level.progression.wings;
    // This has to follow the loop above, which replaces the whole list of cases and would wipe the
    // linked areas. A negative `after` means that no room leads to the wing.
    for (size_t id = 0; id < wings.size(); ++id) {
        if (wings[id].after >= 0)
            level.zones[wings[id].after]->Build().zonePurchaseCases.at(0).linkedArea = level.areas[id];
    }
}

}  // namespace

// Needs at least one wing, since it reads the first. Plain rows come first, then the wings in
// order, then the corridor's end, which looks up the gated zone. Purchases are linked last, when
// the zones and areas exist.
void BuildWards(const LevelSite& site, Object& scenery) {
    const auto& wings = site.level.progression.wings;
    for (int row = 0; row < RowOf(wings.front().opens); ++row) BuildRow(site, row, scenery);
    for (int id = 0; id < std::ssize(wings); ++id) BuildArea(site, id, scenery);
    // Relies on BuildArea putting the wing first among the objects that its purchase enables.
    EndCorridor(site, *site.level.areas.back()->onPurchaseEnableObjects[0]);
    LinkPurchases(site.level);
}

}  // namespace wardsim
