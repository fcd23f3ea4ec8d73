// The prices, fees and stars of assets/economy.json. Loading refuses a table with which the game cannot be finished.
#pragma once

#include <string>
#include <vector>

#include "core/Item.h"
#include "platform/base/Data.h"
#include "world/Progression.h"

namespace wardsim {

struct Economy {
    struct Hire {
        std::string name;
        int price = 0;
    };
    struct MachineStage {
        int price = 0;
        int capacity = 0;
        float period = 0;
    };
    struct Room {
        Item::Type treatment = Item::Type::None;
        int fee = 0;
        int price = 0;
        std::vector<int> chairs;
        int desk = 0;
        std::vector<Hire> nurses;
        int cashOffer = 0;
    };
    struct Stars {
        int room = 0;
        int chair = 0;
        int desk = 0;
        int shop = 0;
        int lobbyHire = 0;
    };
    struct LevelRow {
        int stars = 0;
        int reward = 0;  // with none there is no pop-up
        std::vector<Item::Type> shows;
    };

    static Economy Read(const Data& data, const Progression& progression);

    int building = 0;
    int reception = 0;
    int laundry = 0;
    std::vector<int> changingRooms;
    int lobbyDesk = 0;
    int shop = 0;
    int registrationFee = 0;
    int shopItem = 0;
    Hire receptionist;
    Hire washer;
    std::vector<MachineStage> machine;
    std::vector<Room> rooms;  // from zone 1
    std::vector<int> areas;   // one for each wing
    Stars stars;
    std::vector<LevelRow> levels;  // from level 1
};

}  // namespace wardsim
