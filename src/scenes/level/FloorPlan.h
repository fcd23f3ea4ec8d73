// Where everything stands, from assets/floorplan.json. Places are on the floor, with y = 0: the level's builders work
// under an object at floor height.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Data.h"

namespace wardsim {

struct FloorPlan {
    struct Prop {
        Name model;
        Vec3 at{0};
        float yaw = 0;
        float scale = 1;
        Vec2 blocks{0};  // zero for what can be walked over
    };
    // Rounds off a corner between blockers, where the doctor would stick: walkers keep their middles on the left of
    // the straight line from `from` to `to`, and slide along it. The strip `depth` wide on its right (2.5 unless given)
    // is blocked.
    struct Fill {
        Vec3 from, to;
        float depth = 0;
    };
    struct Grove {
        Vec3 from, to;
        float spacing = 0;
    };
    struct Queue {
        Vec3 head, step;
        int slots = 0;
    };
    struct Span {
        float from = 0, to = 0;

        float Middle() const { return (from + to) / 2; }
        float Length() const { return to - from; }
    };

    struct Rug {
        Span x, z;
        Color color;
        float tile = 0;
        Name icon;
    };

    struct Building {
        Span width;     // along x
        Span corridor;  // along x
        Span entrance;  // along x
        Span lobby;     // along z
        Vec2 roomSize;
        Vec3 pad;
        int rows = 0;  // of rooms, two to a row

        // Along z. Row 0 holds zones 1 and 2.
        Span Row(int row) const;
        float Back() const;
    };
    struct Street {
        Span road, trafficLanes, sideRoad, crossing;
        Vec3 playerStart, tutorialStart, patientStart, firstPatientsStart, ambulance, driverSeat;
        std::vector<Prop> props;
        std::vector<Grove> groves, plotGroves;

        Span AmbulanceLane() const { return {trafficLanes.to, road.to}; }
    };
    struct Lobby {
        Vec3 reception, receptionPile;
        Queue registrationQueue, gownQueue;
        Vec3 laundry, hanger, hangerPad, machine, machinePad, machineUpgradePad;
        std::vector<Vec3> changingRooms, seats;
        Vec3 shop, shopPile, keeperStart;
        Vec3 desk, receptionistPad, washerPad, speedUpPad, washerIdle, vipPoint, cash, magnet;
        std::vector<Prop> props;
        std::vector<Fill> fills;
        std::vector<Rug> rugs;
    };
    // Seen from the corridor's wall at the room's south end, for a room on the east.
    struct Room {
        Span door;
        Vec3 pad;
        std::vector<Vec3> chairs, seats;
        Vec3 desk, nursePad, nurseIdle, nurseDemo, vipPoint, cash, magnet;
        Vec2 nurseSpread;
        std::vector<Prop> props, lockedProps;
        std::vector<Fill> fills;

        Room Mirrored() const;  // for a room on the west
    };
    // A blocker of its own, from a chair's sit point, where the chair is drawn wider than the usual footprint.
    struct ChairBlock {
        Vec2 size;
        Vec3 at;
    };
    struct RoomLook {
        std::string name;
        Name icon;
        Color floor, trim, seats;
        std::vector<ChairBlock> chairBlocks;
    };
    // Seen from the middle of a stretch's south end.
    struct Corridor {
        Vec3 areaPad, cash, magnet;
        float fence = 0;
        std::vector<Prop> props, siteProps;
        std::vector<Fill> fills;
    };

    static FloorPlan Read(const Data& data, size_t roomCount);  // as many rooms as economy.json has

    Building building;
    Street street;
    Lobby lobby;
    Room room;
    std::vector<RoomLook> rooms;  // from zone 1
    Corridor corridor;
};

}  // namespace wardsim
