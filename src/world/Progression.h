// How the hospital opens up, read from assets/progression.json: the rooms that the rules single out, the wings and what
// leads to each, and the room behind the last barrier. The rules ask this in place of knowing ids, so that another
// layout of rooms needs no change to them.
//
// A room's chairs hand the player the next room, unless a wing or the gate stands between them: then the room that
// leads to the wing unlocks the wing, and any other waits for the hospital's level.
#pragma once

#include <vector>

namespace wardsim {

struct Progression {
    struct Wing {
        int level = 0;   // the hospital level that unlocks it
        int after = -1;  // the room whose chairs unlock it as well, or none
        int opens = 0;   // the room that buying it unlocks
    };

    static constexpr int kLobby = 0;  // always the level's first zone

    int tutorialRoom = 1;     // open from the start, and the tutorial's
    int firstForSale = 2;     // the tutorial's last pad, which brings the shop
    std::vector<Wing> wings;  // by area id
    int gatedZone = 0;        // opens only with the level of the same number
    int gateLevel = 0;
    std::vector<int> sceneryRooms;      // whose opening switches scenery
    std::vector<int> corridorBlockers;  // blocker i belongs to room corridorBlockers[i]
    int fixedCashRewardUpTo = 0;        // the cash pickup offers the reward of the latest room unlocked beyond it

    static const Progression& Current();  // the level's

    bool LeadsToWing(int zoneId) const;
    bool IsOpenedByLevel(int zoneId) const;  // by a wing or the gate
    bool SwitchesScenery(int zoneId) const;
    int CorridorBlocker(int zoneId) const;  // or -1
};

}  // namespace wardsim
