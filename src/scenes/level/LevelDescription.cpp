/*
 * Reads a level's three files into one description, in an order that lets each reader lean on the
 * last. The number of rooms in the economy file bounds the room ids of the progression; the
 * progression then goes to the economy's reader, and the count of rooms to the floor plan's. The
 * three parts are moved into the result only after all have been read.
 */
#include "scenes/level/LevelDescription.h"

#include <algorithm>

#include "platform/base/Assets.h"
#include "scenes/level/PlanReading.h"

namespace wardsim {
namespace {

int ReadRoom(const Data& data, int rooms) { return data.AsInt(1, rooms); }

// A wing begins with the first of a pair of rooms, which face each other across the corridor.
int ReadFirstOfPair(const Data& data, int rooms) {
    const int id = ReadRoom(data, rooms);
    // Pairs run 1 and 2, 3 and 4, so 5 may begin a wing and 6 may not.
    data.Expect(id % 2 == 1, "the first of a pair of rooms, which has an odd id");
    return id;
}

// Wings must rise in both level and room. The first is held against the first room for sale, and
// each later one against the wing before it, so the order of the list counts.
std::vector<Progression::Wing> ReadWings(const Data& list, int rooms, int firstForSale) {
    list.Expect(list.Size() >= 1, "at least one wing");
    std::vector<Progression::Wing> wings;
    for (const Data& data : list.Items()) {
        data.AllowOnly({"level", "after", "opens"});
        Progression::Wing wing{.level = data["level"].AsInt(2, 1000), .opens = ReadFirstOfPair(data["opens"], rooms)};
        if (wings.empty()) {
            data["opens"].Expect(wing.opens > firstForSale, "a room after the first for sale");
        } else {
            data["level"].Expect(wing.level > wings.back().level, "a level above the wing before");
            data["opens"].Expect(wing.opens > wings.back().opens, "a room after the wing before");
        }
        // The key is optional; without it the wing keeps Progression's own default.
        if (data.Has("after")) {
            wing.after = ReadRoom(data["after"], rooms);
            data["after"].Expect(wing.after < wing.opens, "a room before the one that the wing opens");
        }
        wings.push_back(wing);
    }
    return wings;
}

Progression ReadProgression(const Data& data, int rooms) {
    data.AllowOnly(
        {"tutorialRoom", "firstForSale", "wings", "gate", "sceneryRooms", "corridorBlockers", "fixedCashRewardUpTo"});
    Progression progression;
    progression.tutorialRoom = ReadRoom(data["tutorialRoom"], rooms);
    data["tutorialRoom"].Expect(progression.tutorialRoom == Progression::kLobby + 1,
                                "the first room, since the rules count every room up to it as the tutorial's");
    progression.firstForSale = ReadRoom(data["firstForSale"], rooms);
    data["firstForSale"].Expect(progression.firstForSale == progression.tutorialRoom + 1,
                                "the room after the tutorial's, to which its chairs lead");
    progression.wings = ReadWings(data["wings"], rooms, progression.firstForSale);

    const Data gate = data["gate"];
    gate.AllowOnly({"zone", "level"});
    // ReadWings has refused an empty list, so there is a last wing to take.
    const Progression::Wing& lastWing = progression.wings.back();
    // If the last wing opens at 7, the gate can be at 9 or a later odd room, since 7 itself is
    // refused.
    progression.gatedZone = ReadFirstOfPair(gate["zone"], rooms);
    gate["zone"].Expect(progression.gatedZone > lastWing.opens, "a room of the last wing beyond its first pair");
    progression.gateLevel = gate["level"].AsInt(2, 1000);
    gate["level"].Expect(progression.gateLevel > lastWing.level, "a level above the last wing's");

    const auto room = [rooms](const Data& id) { return ReadRoom(id, rooms); };
    progression.sceneryRooms = ReadList(data["sceneryRooms"], room);
    progression.corridorBlockers = ReadList(data["corridorBlockers"], room);
    progression.fixedCashRewardUpTo = data["fixedCashRewardUpTo"].AsInt(0, rooms);
    return progression;
}

}  // namespace

LevelDescription::Files LevelDescription::Files::FromAssets() {
    return {Assets::Load("floorplan.json"), Assets::Load("economy.json"), Assets::Load("progression.json")};
}

LevelDescription LevelDescription::Read(const Files& files) {
    const Data rooms = files.economy["rooms"];
    // In practice it takes 6 rooms: rooms 1 and 2 are fixed, the first wing opens at 3 or later
    // and the gate at 5 or later, and the count must be even.
    rooms.Expect(rooms.Size() >= 2 && rooms.Size() <= kRoomCount && rooms.Size() % 2 == 0,
                 "pairs of rooms, at most one room for each of the " + std::to_string(kRoomCount) + " treatments");
    Progression progression = ReadProgression(files.progression, static_cast<int>(rooms.Size()));
    Economy economy = Economy::Read(files.economy, progression);
    FloorPlan plan = FloorPlan::Read(files.floorPlan, rooms.Size());
    return {std::move(progression), std::move(economy), std::move(plan)};
}

}  // namespace wardsim
