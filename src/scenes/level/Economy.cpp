#include "scenes/level/Economy.h"

#include "scenes/characters/PatientTemplates.h"
#include "scenes/level/PlanReading.h"
#include "world/PurchaseShop.h"

namespace wardsim {
namespace {

// Fixed by the rules.
constexpr int kLobbyStars = 6;  // for the reception and the laundry
constexpr size_t kLastGateLevel = 10;

int ReadPrice(const Data& data) { return data.AsInt(1); }

Economy::Hire ReadHire(const Data& data) { return {data["name"].AsText(), ReadPrice(data["price"])}; }

Economy::MachineStage ReadMachineStage(const Data& data) {
    return {data["price"].AsInt(0), data["capacity"].AsInt(1), data["period"].AsFloat(0.05f)};
}

Item::Type ReadTreatment(const Data& data) {
    const Item::Type type = Item::ReadType(data);
    data.Expect(std::ranges::count(kTreatments, type) > 0, "a treatment");
    return type;
}

Economy::Room ReadRoom(const Data& data, const Data& shares, bool isFree) {
    data.AllowOnly({"treatment", "fee", "unit", "prices", "nurses"});
    const bool hasOwnPrices = data.Has("prices");
    const Data prices = hasOwnPrices ? data["prices"] : shares;
    const float unit = hasOwnPrices ? 1 : data["unit"].AsFloat(1);
    const auto price = [unit](const Data& share) {
        const int amount = static_cast<int>(std::lround(share.AsFloat(0, 1e6f) * unit));
        share.Expect(amount > 0, "a price above 0");
        return amount;
    };

    Economy::Room room;
    room.treatment = ReadTreatment(data["treatment"]);
    room.fee = ReadPrice(data["fee"]);
    room.price = isFree ? 0 : price(prices["room"]);
    room.chairs = ReadList(prices["chairs"], kChairsPerRoom, price);
    room.desk = price(prices["desk"]);
    room.cashOffer = price(prices["cashOffer"]);
    const auto names = ReadList(data["nurses"], kNursesPerRoom, [](const Data& name) { return name.AsText(); });
    const auto wages = ReadList(prices["nurses"], kNursesPerRoom, price);
    for (size_t i = 0; i < kNursesPerRoom; ++i) room.nurses.push_back({names[i], wages[i]});
    return room;
}

Economy::LevelRow ReadLevel(const Data& data) {
    data.AllowOnly({"stars", "reward", "shows"});
    Economy::LevelRow row;
    row.stars = data["stars"].AsInt(1);
    if (data.Has("reward")) {
        row.reward = ReadPrice(data["reward"]);
        row.shows = ReadList(data["shows"], ReadTreatment);
        data["shows"].Expect(!row.shows.empty(), "at least one treatment");
    }
    return row;
}

void CheckTreatments(const Economy& economy, const Data& rooms) {
    for (size_t i = 0; i < economy.rooms.size(); ++i) {
        const auto first = std::ranges::find(economy.rooms, economy.rooms[i].treatment, &Economy::Room::treatment);
        rooms[i]["treatment"].Expect(&*first == &economy.rooms[i], "a treatment that no other room offers");
    }
}

// The pop-up of each even level opens the way to the next two rooms. Stars for desks, hires and the shop can be
// missed for good, so the rooms so far must be enough.
void CheckLevels(const Economy& economy, const Data& levels) {
    levels.Expect(economy.levels.size() > kLastGateLevel, "at least 11 levels");
    for (size_t i = 1; i < economy.levels.size(); ++i) {
        levels[i]["stars"].Expect(economy.levels[i].stars > economy.levels[i - 1].stars, "more than the level before");
    }
    const int chairStars = economy.stars.chair * static_cast<int>(kChairsPerRoom);
    for (size_t level = 2; level <= kLastGateLevel; level += 2) {
        const Economy::LevelRow& row = economy.levels[level - 1];
        const int rooms = static_cast<int>(level);
        const int sure = kLobbyStars + rooms * chairStars + (rooms - 1) * economy.stars.room;
        levels[level - 1].Expect(row.reward > 0, "a reward, since its pop-up opens the next rooms");
        levels[level - 1]["stars"].Expect(row.stars <= sure, "at most the " + std::to_string(sure) + " within reach");
    }
    // Nobody is led to an area before the first hire, so its barrier would stay.
    const int beforeHire = kLobbyStars + chairStars + economy.stars.desk;
    levels[1]["stars"].Expect(economy.levels[1].stars > beforeHire, "more than can be had before the first hire");
}

}  // namespace

Economy Economy::Read(const Data& data) {
    Economy economy;
    economy.building = ReadPrice(data["building"]);
    economy.reception = ReadPrice(data["reception"]);
    economy.laundry = ReadPrice(data["laundry"]);
    economy.changingRooms = ReadList(data["changingRooms"], kChangingRoomCount, ReadPrice);
    economy.lobbyDesk = ReadPrice(data["lobbyDesk"]);
    economy.shop = ReadPrice(data["shop"]);
    economy.registrationFee = ReadPrice(data["registrationFee"]);
    economy.shopItem = ReadPrice(data["shopItem"]);
    economy.receptionist = ReadHire(data["receptionist"]);
    economy.washer = ReadHire(data["washer"]);
    economy.machine = ReadList(data["machine"], ReadMachineStage);
    data["machine"].Expect(!economy.machine.empty(), "at least one stage");

    bool isFirst = true;
    economy.rooms = ReadList(data["rooms"], kRoomCount, [&](const Data& room) {
        return ReadRoom(room, data["shares"], std::exchange(isFirst, false));
    });
    economy.areas = ReadList(data["areas"], kAreaCount, ReadPrice);

    const Data stars = data["stars"];
    economy.stars = {stars["room"].AsInt(0), stars["chair"].AsInt(0), stars["desk"].AsInt(0), stars["shop"].AsInt(0),
                     stars["lobbyHire"].AsInt(0)};
    economy.levels = ReadList(data["levels"], ReadLevel);

    const int tutorialCost =
        economy.building + economy.reception + economy.laundry + economy.changingRooms[0] + economy.rooms[0].chairs[0];
    data["building"].Expect(tutorialCost <= PurchaseShop::kStarterMoney,
                            "the tutorial's five purchases to cost at most 350");
    CheckTreatments(economy, data["rooms"]);
    CheckLevels(economy, data["levels"]);
    return economy;
}

}  // namespace wardsim
