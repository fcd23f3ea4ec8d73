/*
 * Turns the floor plan's data into the places that the level is built from, and refuses values
 * that would break it. Small readers for pairs, places, spans and lengths hold numbers within
 * bounds, and the larger ones put them together into the building, street, lobby, room and
 * corridor. One room is described, for the east side, and Mirrored derives its western twin.
 * FloorPlan::Read runs the readers, then sets the number of rows and last compares the groves with
 * the finished building, whose depth depends on that number.
 */
#include "scenes/level/FloorPlan.h"

#include "platform/navigation/NavMesh.h"
#include "scenes/level/PlanReading.h"

namespace wardsim {
namespace {

constexpr float kLeastDoorWidth = 6;
// The washer stops this far short of the hanger, so from any nearer she would never leave the machine.
constexpr float kWasherReach = 7;
// The reception stops only once this many wait for a gown, and one with no seat would stand for ever.
constexpr size_t kLeastLobbySeats = 4;

// The floor is cut into tiles and planted with trees, so a stray digit would take all the memory there is.
constexpr float kFurthest = 1000;
constexpr int kLongestRow = 200;

// Both numbers are kept within kFurthest of 0, which also bounds the places, spans and steps made
// from them.
Vec2 ReadPair(const Data& data) {
    data.Expect(data.Size() == 2, "a list of two numbers");
    return {data[0].AsFloat(-kFurthest, kFurthest), data[1].AsFloat(-kFurthest, kFurthest)};
}

float ReadLength(const Data& data, float least = 1) { return data.AsFloat(least, kFurthest); }

Vec3 ReadPlace(const Data& data) {
    const Vec2 place = ReadPair(data);
    // The second number of a pair is z, not height: [3, 7] becomes {3, 0, 7}.
    return {place.x, 0, place.y};
}

FloorPlan::Span ReadSpan(const Data& data) {
    const Vec2 ends = ReadPair(data);
    // Equal ends are refused too, so a span read here has a length above 0 and can be divided by.
    data.Expect(ends.x < ends.y, "the lower end first");
    return {ends.x, ends.y};
}

std::vector<FloorPlan::Prop> ReadProps(const Data& list) {
    std::vector<FloorPlan::Prop> props;
    for (const Data& data : list.Items()) {
        // Most of these keys are optional and looked up with Has, so without this a misspelt one
        // would go unnoticed.
        data.AllowOnly({"model", "at", "yaw", "scale", "blocks", "count", "step"});
        FloorPlan::Prop prop{data["model"].AsName(), ReadPlace(data["at"]), data.Get("yaw", 0.0f)};
        if (data.Has("scale")) prop.scale = data["scale"].AsFloat(0.01f, 10);
        if (data.Has("blocks")) prop.blocks = ReadPair(data["blocks"]);
        const int count = data.Has("count") ? data["count"].AsInt(1, kLongestRow) : 1;
        props.push_back(prop);
        // A row is written as one entry: at [0, 0] with a count of 3 and a step of [2, 0] it gives
        // props at x = 0, 2 and 4, alike in yaw, scale and blocks. The step is needed only when
        // the count is above 1.
        for (int i = 1; i < count; ++i) {
            prop.at += ReadPlace(data["step"]);
            props.push_back(prop);
        }
    }
    return props;
}

// Its blocker keeps walkers a clearance away on every side, so the line and the strip must be longer than two of those.
FloorPlan::Fill ReadFill(const Data& data) {
    data.AllowOnly({"from", "to", "depth"});
    constexpr float kLeast = 2 * NavMesh::kClearance + 0.02f;
    constexpr float kUsualDepth = 2.5f;
    FloorPlan::Fill fill{ReadPlace(data["from"]), ReadPlace(data["to"]),
                         data.Has("depth") ? data["depth"].AsFloat(kLeast, kFurthest) : kUsualDepth};
    data["to"].Expect(glm::distance(fill.from, fill.to) >= kLeast, "a place more than 2 from the fill's start");
    return fill;
}

std::vector<FloorPlan::Fill> ReadFills(const Data& data) {
    return data.Has("fills") ? ReadList(data["fills"], ReadFill) : std::vector<FloorPlan::Fill>();
}

FloorPlan::Grove ReadGrove(const Data& data) {
    // A spacing of at least 1 keeps the number of trees in proportion to the row's length.
    return {ReadPlace(data["from"]), ReadPlace(data["to"]), data["spacing"].AsFloat(1)};
}

FloorPlan::Rug ReadRug(const Data& data) {
    // A tile that is given is at least 0.5, so 0 is left to mean that there was none.
    return {ReadSpan(data["x"]), ReadSpan(data["z"]), data["color"].AsColor(),
            data.Has("tile") ? ReadLength(data["tile"], 0.5f) : 0, data.Get("icon", Name())};
}

FloorPlan::Queue ReadQueue(const Data& data) {
    return {ReadPlace(data["head"]), ReadPlace(data["step"]), data["slots"].AsInt(2, kLongestRow)};
}

FloorPlan::Building ReadBuilding(const Data& data) {
    const float centre = data["centre"].AsFloat(-kFurthest, kFurthest);
    // About the building's centre line: with a centre of 10, a width of 6 runs from 7 to 13.
    const auto centred = [centre](float width) { return FloorPlan::Span{centre - width / 2, centre + width / 2}; };
    const float front = data["front"].AsFloat(-kFurthest, kFurthest);

    FloorPlan::Building building;
    building.roomSize = {ReadLength(data["roomSize"][0]), ReadLength(data["roomSize"][1])};
    building.corridor = centred(ReadLength(data["corridorWidth"], kLeastDoorWidth));
    building.entrance = centred(ReadLength(data["entranceWidth"], kLeastDoorWidth));
    // A room lies on each side of the corridor, so a corridor of 12 and rooms of 20 make 52.
    // `rows` stays 0 here, and FloorPlan::Read fills it in.
    building.width = centred(building.corridor.Length() + 2 * building.roomSize.x);
    building.lobby = {front, front + ReadLength(data["lobbyDepth"])};
    building.pad = ReadPlace(data["pad"]);
    // Smaller z is towards the street, so the pad can be reached while the plot is still shut.
    data["pad"].Expect(building.pad.z < front, "a place in front of the building");
    return building;
}

FloorPlan::Street ReadStreet(const Data& data) {
    FloorPlan::Street street;
    street.road = ReadSpan(data["road"]);
    // What the road has beyond the upper end of these is the ambulance's lane: a road from 0 to 20
    // with lanes from 2 to 14 leaves 14 to 20.
    street.trafficLanes = ReadSpan(data["trafficLanes"]);
    street.sideRoad = ReadSpan(data["sideRoad"]);
    street.crossing = ReadSpan(data["crossing"]);
    street.playerStart = ReadPlace(data["playerStart"]);
    street.tutorialStart = ReadPlace(data["tutorialStart"]);
    street.patientStart = ReadPlace(data["patientStart"]);
    street.firstPatientsStart = ReadPlace(data["firstPatientsStart"]);
    street.ambulance = ReadPlace(data["ambulance"]);
    street.driverSeat = ReadPlace(data["driverSeat"]);
    street.props = ReadProps(data["props"]);
    street.groves = ReadList(data["groves"], ReadGrove);
    street.plotGroves = ReadList(data["plotGroves"], ReadGrove);
    return street;
}

FloorPlan::Lobby ReadLobby(const Data& data) {
    FloorPlan::Lobby lobby;
    lobby.reception = ReadPlace(data["reception"]);
    lobby.receptionPile = ReadPlace(data["receptionPile"]);
    lobby.registrationQueue = ReadQueue(data["registrationQueue"]);
    lobby.gownQueue = ReadQueue(data["gownQueue"]);
    lobby.laundry = ReadPlace(data["laundry"]);
    lobby.hanger = ReadPlace(data["hanger"]);
    lobby.hangerPad = ReadPlace(data["hangerPad"]);
    lobby.machine = ReadPlace(data["machine"]);
    lobby.machinePad = ReadPlace(data["machinePad"]);
    lobby.machineUpgradePad = ReadPlace(data["machineUpgradePad"]);
    // The economy reads its prices for these with the same count, and the two lists are matched by
    // position.
    lobby.changingRooms = ReadList(data["changingRooms"], kChangingRoomCount, ReadPlace);
    lobby.seats = ReadList(data["seats"], ReadPlace);
    lobby.shop = ReadPlace(data["shop"]);
    lobby.shopPile = ReadPlace(data["shopPile"]);
    lobby.keeperStart = ReadPlace(data["keeperStart"]);
    lobby.desk = ReadPlace(data["desk"]);
    lobby.receptionistPad = ReadPlace(data["receptionistPad"]);
    lobby.washerPad = ReadPlace(data["washerPad"]);
    lobby.speedUpPad = ReadPlace(data["speedUpPad"]);
    lobby.washerIdle = ReadPlace(data["washerIdle"]);
    lobby.vipPoint = ReadPlace(data["vipPoint"]);
    lobby.cash = ReadPlace(data["cash"]);
    lobby.magnet = ReadPlace(data["magnet"]);
    lobby.props = ReadProps(data["props"]);
    lobby.fills = ReadFills(data);
    lobby.rugs = ReadList(data["rugs"], ReadRug);

    data["seats"].Expect(lobby.seats.size() >= kLeastLobbySeats, "at least 4 seats");
    // Measured between the pads, where she is sent, and not between the machine and the hanger
    // themselves.
    data["machinePad"].Expect(glm::distance(lobby.machinePad, lobby.hangerPad) > kWasherReach,
                              "a place more than 7 from the hanger's pad");
    return lobby;
}

FloorPlan::Room ReadRoom(const Data& data) {
    FloorPlan::Room room;
    room.door = ReadSpan(data["door"]);
    room.pad = ReadPlace(data["pad"]);
    // The number of chairs is fixed, since each has its price in the economy, while seats may be
    // as many as fit.
    room.chairs = ReadList(data["chairs"], kChairsPerRoom, ReadPlace);
    room.seats = ReadList(data["seats"], ReadPlace);
    room.desk = ReadPlace(data["desk"]);
    room.nursePad = ReadPlace(data["nursePad"]);
    room.nurseIdle = ReadPlace(data["nurseIdle"]);
    room.nurseSpread = data["nurseSpread"].AsVec2();
    room.nurseDemo = ReadPlace(data["nurseDemo"]);
    room.vipPoint = ReadPlace(data["vipPoint"]);
    room.cash = ReadPlace(data["cash"]);
    room.magnet = ReadPlace(data["magnet"]);
    room.props = ReadProps(data["props"]);
    room.lockedProps = ReadProps(data["lockedProps"]);
    room.fills = ReadFills(data);

    data["door"].Expect(room.door.Length() >= kLeastDoorWidth, "a door at least 6 wide");
    // x is measured from the corridor's wall into the room, so a negative one is outside the door.
    // Checked for the east side, before any mirroring.
    data["pad"].Expect(room.pad.x < 0, "a place in the corridor, since the room is shut");
    data["seats"].Expect(!room.seats.empty(), "at least one seat");
    return room;
}

FloorPlan::ChairBlock ReadChairBlock(const Data& data) {
    data.AllowOnly({"size", "at"});
    const Vec2 at = ReadPair(data["at"]);
    return {ReadPair(data["size"]), {at.x, 0, at.y}};
}

FloorPlan::RoomLook ReadRoomLook(const Data& data) {
    data.AllowOnly({"name", "icon", "floor", "trim", "seats", "chairBlocks"});
    FloorPlan::RoomLook look{data["name"].AsText(), data["icon"].AsName(), data["floor"].AsColor(),
                             data["trim"].AsColor(), data["seats"].AsColor()};
    // Without the key the list stays empty, for chairs that keep the usual footprint.
    if (data.Has("chairBlocks")) look.chairBlocks = ReadList(data["chairBlocks"], ReadChairBlock);
    return look;
}

// Whether any stretch of the row lies on the building, which grows a row to the north with each pair of rooms.
bool StandsOn(const FloorPlan::Grove& grove, const FloorPlan::Building& building) {
    const auto within = [](FloorPlan::Span span, float value) { return value > span.from && value < span.to; };
    const FloorPlan::Span depth{building.lobby.from, building.Back()};
    // One more than the whole length, so samples lie less than 1 apart and a row of no length
    // still has a step to divide by. A row 10 long gets 11 steps, about 0.91 each.
    const int steps = static_cast<int>(glm::distance(grove.from, grove.to)) + 1;
    for (int i = 0; i <= steps; ++i) {
        const Vec3 place = glm::mix(grove.from, grove.to, static_cast<float>(i) / static_cast<float>(steps));
        // The edges themselves do not count, so a row may run right along a wall.
        if (within(building.width, place.x) && within(depth, place.z)) return true;
    }
    return false;
}

FloorPlan::Corridor ReadCorridor(const Data& data) {
    // Filled by position, in the order of the fields of FloorPlan::Corridor.
    FloorPlan::Corridor corridor{ReadPlace(data["areaPad"]),
                                 ReadPlace(data["cash"]),
                                 ReadPlace(data["magnet"]),
                                 ReadLength(data["fence"]),
                                 ReadProps(data["props"]),
                                 ReadProps(data["siteProps"]),
                                 ReadFills(data)};
    data["areaPad"].Expect(corridor.areaPad.z > 0 && corridor.areaPad.z < corridor.fence,
                           "a place between the barrier and the fence");
    return corridor;
}

}  // namespace

// Rows are stacked northwards from the lobby's end. With the lobby up to 30 and rooms 20 deep, row
// 1 runs from 50 to 70.
FloorPlan::Span FloorPlan::Building::Row(int row) const {
    const float south = lobby.to + static_cast<float>(row) * roomSize.y;
    return {south, south + roomSize.y};
}

// Rows count from 0, so Row(rows) is the one after the last and its south end is the building's
// north end: three rows of 20 from 30 end at 90. Before `rows` is set this gives the lobby's end.
float FloorPlan::Building::Back() const { return Row(rows).from; }

// Flips x about the corridor's wall on a copy, so the pad at x = -3 moves to 3 and is again in the
// corridor. `door` and `nurseSpread` are kept as they are. A new field with an x of its own must
// be added here, or it stays on the east side.
FloorPlan::Room FloorPlan::Room::Mirrored() const {
    Room west = *this;
    for (Vec3* place : {&west.pad, &west.desk, &west.nursePad, &west.nurseIdle, &west.nurseDemo, &west.vipPoint,
                        &west.cash, &west.magnet}) {
        place->x = -place->x;
    }
    for (auto* places : {&west.chairs, &west.seats}) {
        for (Vec3& place : *places) place.x = -place.x;
    }
    for (auto* list : {&west.props, &west.lockedProps}) {
        for (Prop& prop : *list) {
            prop.at.x = -prop.at.x;
            // Mirroring reverses the sense of a turn: 90 becomes -90, while 0 stays.
            prop.yaw = -prop.yaw;
        }
    }
    // The blocked side stays on the right.
    for (Fill& fill : west.fills) {
        fill.from.x = -fill.from.x;
        fill.to.x = -fill.to.x;
        // Flipping x alone would swap left and right of the line, and with them the free and the
        // blocked side. A fill from {2, 0, 0} to {4, 0, 5} becomes one from {-4, 0, 5} to {-2, 0,
        // 0}.
        std::swap(fill.from, fill.to);
    }
    return west;
}

FloorPlan FloorPlan::Read(const Data& data, size_t roomCount) {
    FloorPlan plan{ReadBuilding(data["building"]),
                   ReadStreet(data["street"]),
                   ReadLobby(data["lobby"]),
                   ReadRoom(data["room"]),
                   ReadList(data["rooms"], roomCount, ReadRoomLook),
                   ReadCorridor(data["corridor"])};
    // Two rooms to a row, so the count should be even: 8 make 4 rows. Must come before the check
    // below, which takes the building's depth from it.
    plan.building.rows = static_cast<int>(roomCount / 2);
    const Data groves = data["street"]["groves"];
    for (size_t i = 0; i < plan.street.groves.size(); ++i) {
        // The plot's groves are left out, since they stand where the building will be until it
        // replaces them.
        groves[i].Expect(!StandsOn(plan.street.groves[i], plan.building), "a row of trees that keeps off the building");
    }
    return plan;
}

}  // namespace wardsim
