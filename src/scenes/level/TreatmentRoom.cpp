/*
 * Builds a treatment room: its walls and floors in a locked and an open look, its chairs, seats,
 * staff and hire pad. Room first turns an id into that room's share of the plan and the economy,
 * mirrored for the west side, and the other functions read only that. The order is fixed: the
 * looks create the open environment that the seats go under, and the treatment area sets the
 * service queue that the nurse pad reads. Everything is linked through the zone's parts.
 */
#include "scenes/level/TreatmentRoom.h"

#include <array>

#include "operations/patients/QueueManager.h"
#include "operations/staff/NursePurchaseOnGround.h"
#include "operations/staff/NurseZoneSettings.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "operations/stations/ServiceBehavior.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "platform/base/Assets.h"
#include "scenes/characters/StaffTemplates.h"
#include "scenes/level/Doors.h"
#include "scenes/level/Floors.h"
#include "scenes/level/PlanReading.h"
#include "scenes/level/Props.h"
#include "scenes/level/Stations.h"
#include "scenes/level/Walls.h"
#include "scenes/templates/Pickups.h"
#include "world/Level.h"
#include "world/SetZone.h"
#include "world/Zone.h"
#include "world/ZoneOpenAnimation.h"

namespace wardsim {
namespace {

// One for each nurse of a room. If kNursesPerRoom grew, the array would still compile, with null
// for the entries not given here.
constexpr std::array<const char*, kNursesPerRoom> kPortraits{"nursePortraitA", "nursePortraitB"};
constexpr float kPostWidth = 1.6f;
constexpr float kPostOverlap = 0.3f;  // the walls stop short of the door, inside its posts, so that walkers round them

// One room's share of the plan and the economy. Places are measured from the corridor's wall at its south end.
struct Room {
    // Ids count from 1, and odd ones lie on the west. Room 1 is west and room 2 east in row 0;
    // room 3 is west in row 1. An id of 0 would read before the start of the lists.
    Room(const LevelSite& site, int id)
        : side(id % 2 == 1 ? -1 : 1),
          layout(side < 0 ? site.plan.room.Mirrored() : site.plan.room),
          look(site.plan.rooms[id - 1]),
          prices(site.economy.rooms[id - 1]),
          stars(site.economy.stars) {
        const FloorPlan::Building& building = site.plan.building;
        origin = {side < 0 ? building.corridor.from : building.corridor.to, 0, building.Row((id - 1) / 2).from};
        // A room 30 wide has its outer wall at -30 on the west and 30 on the east. Its width is
        // then {-30, 0} or {0, 30}, ordered from low to high either way.
        outerWall = side * building.roomSize.x;
        width = {std::min(outerWall, 0.0f), std::max(outerWall, 0.0f)};
        depth = {0, building.roomSize.y};
    }

    // Must stay declared before the layout, whose initialiser reads it: members are set up in the
    // order of declaration.
    float side;  // -1 on the west
    FloorPlan::Room layout;
    // References into the site's plan and economy, so a Room must not outlive them. The layout is
    // a copy, since mirroring makes a new one.
    const FloorPlan::RoomLook& look;
    const Economy::Room& prices;
    const Economy::Stars& stars;
    Vec3 origin;
    float outerWall;
    FloorPlan::Span width, depth;
};

// The south wall belongs to whatever is in front.
Model& AddWalls(Object& scenery, const Room& room) {
    // The corridor's wall is two low pieces with the door between them. For a door from 10 to 16
    // they end at 9.7 and start again at 16.3, and the posts at 9.6 and 16.4 hide the ends.
    const FloorPlan::Span door = room.layout.door;
    const float back = room.depth.to;
    Walls walls(scenery, room.look.trim);
    walls.Across(room.width, back, Walls::kTall)
        .Along(room.outerWall, room.depth, Walls::kOuter)
        .Along(0, {0, door.from - kPostOverlap}, Walls::kLow)
        .Along(0, {door.to + kPostOverlap, back}, Walls::kLow)
        .Post({0, 0, door.from - 0.4f}, 3.6f)
        .Post({0, 0, door.to + 0.4f}, 3.6f)
        .Sign(room.side * 9, back, room.look.icon, room.look.name);
    // Behind the doctor's place at each chair.
    for (size_t i = 0; i < room.layout.chairs.size(); ++i) {
        walls.Hang(i == 1 ? "landscapePicture" : "window", room.layout.chairs[i].x + 4, back);
    }
    return walls.Build();
}

Object& AddEmblem(Object& parent, const Room& room) {
    const Color tone = Lerp(room.look.floor, room.look.trim, 0.8f);
    ModelBuilder shapes;
    // The layers are raised by 0.02 each, so that they do not flicker against the floor or one
    // another.
    shapes.Disc(kUp * 0.02f, 3.4f, "white").Disc(kUp * 0.04f, 3.4f, tone, 3);
    shapes.Icon(kUp * 0.04f, room.look.icon, 4.4f, tone).Turned({90, 0, 0});
    const Vec3 at{room.side * 6, 0, room.layout.door.Middle()};
    return Model::Attach(parent.AddChild("Emblem", at), shapes.Build()).GetObject();
}

// A mat under each chair, which also shows where the ones still to be bought will go, and one under the seats.
std::vector<FloorPlan::Rug> Mats(const Room& room) {
    std::vector<FloorPlan::Rug> mats;
    const auto add = [&mats](Vec3 middle, Vec2 size, Color color) {
        mats.push_back({.x = {middle.x - size.x / 2, middle.x + size.x / 2},
                        .z = {middle.z - size.y / 2, middle.z + size.y / 2},
                        .color = color,
                        .icon = {}});
    };
    for (const Vec3& bay : room.layout.chairs) {
        add(bay + kForward, {11.4f, 11}, Lerp(room.look.floor, room.look.trim, 0.5f));
    }
    // The mat spans from the first seat to the last, so there must be at least one seat. Seats at
    // x 5 and 13 give a middle of 9 and a width of 8 + 5.4 = 13.4. Mirroring can turn their order
    // round, hence the absolute value.
    const Vec3 first = room.layout.seats.front();
    const Vec3 last = room.layout.seats.back();
    add((first + last) / 2.0f + kForward * 0.8f, {std::abs(last.x - first.x) + 5.4f, 7},
        Paint::Shade(room.look.seats, 1.55f));
    add(room.layout.desk, {10, 15}, Assets::PaletteColor("officeRug"));
    return mats;
}

// Only the open look has a walkable floor, which is what keeps everybody out of a locked room.
ZoneOpenAnimation& AddLooks(Zone& zone, Object& scenery, const Room& room) {
    auto& looks = zone.GetObject().Add<FirstZoneOpenAnimation>();
    looks.environmentDisabledMaterial = "locked";
    const Color floor = room.look.floor;
    const FloorLook floorLook{floor, Lerp(floor, room.look.trim, 0.17f), Lerp(floor, room.look.trim, 0.42f)};
    const std::vector<FloorPlan::Rug> mats = Mats(room);
    // The shared floor gets a hole for each mat. The open look lays the mats in the holes and the
    // locked look fills them with floor, so no spot is painted twice in either.
    Covers covers;
    AddCovers(covers, mats);
    looks.floorMeshRenderers = {AddCheckedFloor(scenery, room.width, room.depth, floorLook, covers)};
    looks.wallsMeshRenderers = {AddWalls(scenery, room)};

    Object& open = scenery.AddChild("Open");
    // The room starts out locked: this part is hidden, and the locked part below is left showing.
    open.SetActive(false);
    AddWalkableFloor(open, room.width, room.depth);
    AddRugs(open, mats);
    looks.activeEnvironmentObject = open;
    // This assigns the list, and the emblem and the seats are appended to it later. Moved below
    // them, it would throw them away.
    looks.activeObjects = AddProps(open, room.layout.props);
    AddFills(open, room.layout.fills);
    looks.activeObjects.emplace_back(AddEmblem(open, room));

    Object& locked = scenery.AddChild("Locked");
    looks.disabledEnvironmentObject = locked;
    // The floor where the mats will lie, until they do.
    for (const Rect& cover : covers) {
        // A patch is the whole checked floor with all but one mat's place cut away, so its checks
        // continue those around it. It joins the shared floor's list, to change its material along
        // with the rest.
        looks.floorMeshRenderers.emplace_back(
            AddCheckedFloor(locked, room.width, room.depth, floorLook, Outside(cover)));
    }
    looks.disabledObjects = AddProps(locked, room.layout.lockedProps);

    const FloorPlan::Span door = room.layout.door;
    // The posts reach into the doorway. In a door from 10 to 16, posts 1.6 wide centred at 9.6 and
    // 16.4 leave 10.4 to 15.6 free, which is 6 - 0.8 = 5.2.
    AddRoomDoors(zone, scenery, {0, 0, door.Middle()}, door.Length() - kPostWidth / 2, room.look.trim,
                 Middle(room.width, room.depth));
    return looks;
}

void AddTreatmentArea(Zone& zone, ZoneOpenAnimation& looks, const Room& room) {
    Object& object = zone.GetObject().AddChild("Treatment area");
    auto& area = object.Add<ServiceBehavior>();
    area.id = zone.Id();
    area.isPermanentOpened = true;
    area.isAllowedAdOpening = false;
    area.maxAllowedChairsForLevelUp = kChairsPerRoom;
    // The layout and the prices must each hold at least kChairsPerRoom chairs, as neither is
    // checked here. A chair's id is its index in the area's list.
    for (size_t i = 0; i < kChairsPerRoom; ++i) {
        auto& chair = BuildTreatmentChair(object, room.layout.chairs[i], room.prices.treatment, room.prices.fee,
                                          room.look.chairBlocks);
        chair.id = static_cast<int>(i);
        chair.SetPrice(room.prices.chairs[i]);
        chair.starsGrantedAmount = room.stars.chair;
        area.serviceChairBehaviours.emplace_back(chair);
    }

    // The models go under the open environment, so they appear with it, while the points stay
    // under the area. Both parents stand at the room's origin, as AddSeats requires.
    Seats seats = AddSeats(object, *looks.activeEnvironmentObject, room.layout.seats, 0, room.look.seats);
    looks.activeObjects.insert(looks.activeObjects.end(), seats.models.begin(), seats.models.end());
    area.waitChairsPos = std::move(seats.approaches);
    area.sitPos = std::move(seats.sitPoints);

    Zone::Parts& parts = zone.Build();
    parts.serviceArea = area;
    parts.serviceQueue = {room.prices.treatment, object.Add<QueueManager>()};
    parts.vipWaitPosition = AddPoint(object, "VIP point", room.layout.vipPoint, kFacingCamera);
}

void AddStaff(Zone& zone, const Room& room) {
    // The rows are numbered through the hospital, and each nurse has the look of her row's number. So the two of a
    // room differ, and each keeps her look through a restart with nothing in the save.
    for (size_t i = 0; i < kNursesPerRoom; ++i) {
        const Economy::Hire& nurse = room.prices.nurses[i];
        // Room 1 has looks 0 and 1, room 2 has 2 and 3, room 3 has 4 and 5.
        const int look = static_cast<int>((zone.Id() - 1) * kNursesPerRoom + i);
        zone.Roster().nurseSettings.push_back(
            {nurse.price, nurse.name, NursePortrait(kPortraits[i], look), room.prices.treatment, zone.Id(), look});
    }
    Zone::Parts& parts = zone.Build();
    parts.totalNumberOfNurses = kNursesPerRoom;
    parts.nurseIdlePoint = AddPoint(zone.GetObject(), "Idle point", room.layout.nurseIdle, kFacingCamera);
    parts.nurseIdleZone = room.layout.nurseSpread;
    parts.demoWalkPoint = AddPoint(zone.GetObject(), "Demonstration point", room.layout.nurseDemo);

    // Whether the room is open from the start is read from the zone, so that part must be set
    // before this runs.
    SecretaryInteractionZone& desk = BuildHrDesk(zone, room.layout.desk, /*secretaryWalksIn=*/zone.IsPermanentOpened());
    desk.SetPrice(room.prices.desk);
    desk.starsGrantedAmount = room.stars.desk;
    // Comes after the loop above, because the pad makes one figure for each roster row it finds.
    BuildNursePad(zone, room.layout.nursePad);
}

}  // namespace

// The room lives in two trees, the zone under the ground and its looks under the scenery. Both get
// the same origin, so one set of places from the plan serves for both.
Zone& BuildTreatmentRoom(const LevelSite& site, int id, Object& scenery) {
    const Room room(site, id);
    const std::string type(Item::TypeName(room.prices.treatment));
    Object& object = site.ground.AddChild(room.look.name, room.origin);
    auto& zone = object.Add<Zone>();
    Zone::Parts& parts = zone.Build();
    parts.id = id;
    parts.zoneName = type;
    parts.isPermanentOpened = id == site.level.progression.tutorialRoom;
    zone.SetPrice(room.prices.price);
    parts.starsGrantedAmount = room.stars.room;
    parts.cashRewardAmountReference = room.prices.cashOffer;
    zone.SetCaption({"icon/" + type, room.look.name});
    parts.closedColor = room.look.trim;
    parts.purchaseZoneColor = kWhite;
    parts.cashSpawnAreas = {AddCashPickup(object, room.layout.cash)};
    parts.magnetSpawnArea = {AddMagnetPickup(object, room.layout.magnet)};

    Object& extent = object.AddChild("Extent", Middle(room.width, room.depth));
    extent.Add<SetZone>().zoneId = id;
    // The trigger is 2 smaller than the room in width and depth, which keeps it 1 inside each
    // wall. Rooms that share a wall therefore have triggers at least 2 apart, and nobody standing
    // at the wall is in both.
    AddTrigger(extent, Extent(room.width, room.depth) - 2.0f);

    ZoneOpenAnimation& looks = AddLooks(zone, scenery.AddChild("Room", room.origin), room);
    AddTreatmentArea(zone, looks, room);
    AddStaff(zone, room);
    zone.NursePad()->GetObject().SetParent(looks.activeEnvironmentObject);  // it is there once the room opens

    // The tutorial's room is open from the start and needs no pad to buy it. The others are
    // registered with the first zone, so that zone must be in the level's list before a room is
    // built.
    if (!zone.IsPermanentOpened()) {
        site.level.zones[0]->Build().zonePurchaseCases.push_back(
            {AddPoint(object, "Pad point", room.layout.pad), zone, nullptr});
    }
    site.level.zones.emplace_back(zone);
    return zone;
}

}  // namespace wardsim
