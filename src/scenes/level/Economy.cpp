/*
 * Reads the price table into an Economy, then checks it as a whole. Single values are checked as
 * they are read, while rules that span several entries, such as unique treatments, the cost of the
 * tutorial and stars within reach, wait until the lists they compare are filled. The level checks
 * also need the Progression, which says at what level each wing and the gate open and which zone
 * follows.
 */
#include "scenes/level/Economy.h"

#include "scenes/characters/PatientTemplates.h"
#include "scenes/level/PlanReading.h"
#include "world/PurchaseShop.h"

namespace wardsim {
namespace {

// Fixed by the rules.
constexpr int kLobbyStars = 6;  // for the reception and the laundry

// At least 1, so a 0 in the table's structs can stand for free or for no reward.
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

// Prices come either from the room's own list, as plain amounts, or from the common shares times
// the room's unit: a share of 2.5 with a unit of 30 costs 75.
Economy::Room ReadRoom(const Data& data, const Data& shares, bool isFree) {
    data.AllowOnly({"treatment", "fee", "unit", "prices", "nurses"});
    const bool hasOwnPrices = data.Has("prices");
    const Data prices = hasOwnPrices ? data["prices"] : shares;
    const float unit = hasOwnPrices ? 1 : data["unit"].AsFloat(1);
    const auto price = [unit](const Data& share) {
        const int amount = static_cast<int>(std::lround(share.AsFloat(0, 1e6f) * unit));
        // Checked after rounding, since a small share can still come to nothing: 0.1 of a unit of
        // 4 is 0.4, which rounds to 0.
        share.Expect(amount > 0, "a price above 0");
        return amount;
    };

    Economy::Room room;
    room.treatment = ReadTreatment(data["treatment"]);
    room.fee = ReadPrice(data["fee"]);
    // A free room's own price is not even read, but its chairs, desk and nurses still cost money.
    room.price = isFree ? 0 : price(prices["room"]);
    room.chairs = ReadList(prices["chairs"], kChairsPerRoom, price);
    room.desk = price(prices["desk"]);
    room.cashOffer = price(prices["cashOffer"]);
    // Names belong to the room and wages to the price list, which may be shared, so the two are
    // paired by position.
    const auto names = ReadList(data["nurses"], kNursesPerRoom, [](const Data& name) { return name.AsText(); });
    const auto wages = ReadList(prices["nurses"], kNursesPerRoom, price);
    for (size_t i = 0; i < kNursesPerRoom; ++i) room.nurses.push_back({names[i], wages[i]});
    return room;
}

Economy::LevelRow ReadLevel(const Data& data) {
    data.AllowOnly({"stars", "reward", "shows"});
    Economy::LevelRow row;
    row.stars = data["stars"].AsInt(1);
    // A level without a reward keeps 0 and an empty list, and its `shows` is not looked at.
    if (data.Has("reward")) {
        row.reward = ReadPrice(data["reward"]);
        row.shows = ReadList(data["shows"], ReadTreatment);
        data["shows"].Expect(!row.shows.empty(), "at least one treatment");
    }
    return row;
}

void CheckTreatments(const Economy& economy, const Data& rooms) {
    for (size_t i = 0; i < economy.rooms.size(); ++i) {
        // The search finds at least the room itself. If it stops at an earlier one the treatment
        // is taken, so of two equal rooms the later is reported.
        const auto first = std::ranges::find(economy.rooms, economy.rooms[i].treatment, &Economy::Room::treatment);
        rooms[i]["treatment"].Expect(&*first == &economy.rooms[i], "a treatment that no other room offers");
    }
}

// The pop-up of the level before each wing and the gate opens the way to their rooms. Stars for desks, hires and the
// shop can be missed for good, so the rooms before them must be enough.
void CheckLevels(const Economy& economy, const Data& levels, const Progression& progression) {
    const auto count = static_cast<size_t>(progression.gateLevel);
    // Comes first because the rows up to the gate's are looked up by index below.
    levels.Expect(economy.levels.size() >= count, "at least " + std::to_string(count) + " levels, up to the gate's");
    for (size_t i = 1; i < economy.levels.size(); ++i) {
        levels[i]["stars"].Expect(economy.levels[i].stars > economy.levels[i - 1].stars, "more than the level before");
    }
    const int chairStars = economy.stars.chair * static_cast<int>(kChairsPerRoom);
    std::vector<std::pair<int, int>> openings;  // a level, and the room that it opens the way to
    openings.reserve(progression.wings.size() + 1);
    for (const Progression::Wing& wing : progression.wings) openings.emplace_back(wing.level, wing.opens);
    openings.emplace_back(progression.gateLevel, progression.gatedZone);
    for (const auto& [level, opens] : openings) {
        // Rows start at level 1, so level 4 is opened by row 2, which is level 3's.
        const auto before = static_cast<size_t>(level - 2);  // the row of the level whose pop-up rises to it
        const int rooms = opens - 1;
        // The first room is free and earns no stars for its purchase, hence one less. If a zone 3
        // opens, chairs give 8 a room and a room gives 2, then 6 + 2 * 8 + 1 * 2 = 24 are sure.
        const int sure = kLobbyStars + rooms * chairStars + (rooms - 1) * economy.stars.room;
        levels[before].Expect(economy.levels[before].reward > 0, "a reward, since its pop-up opens the next rooms");
        levels[before]["stars"].Expect(economy.levels[before].stars <= sure,
                                       "at most the " + std::to_string(sure) + " within reach");
    }
    // Nobody is led to a wing before the first hire, so its barrier would stay.
    const int beforeHire = kLobbyStars + chairStars + economy.stars.desk;
    const auto first = static_cast<size_t>(progression.wings.front().level - 2);
    levels[first]["stars"].Expect(economy.levels[first].stars > beforeHire,
                                  "more than can be had before the first hire");
}

}  // namespace

Economy Economy::Read(const Data& data, const Progression& progression) {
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

    // True for the first call alone, so the rooms must be read in order for zone 1 to be the free
    // one.
    bool isFirst = true;
    economy.rooms = ReadList(
        data["rooms"], [&](const Data& room) { return ReadRoom(room, data["shares"], std::exchange(isFirst, false)); });
    economy.areas = ReadList(data["areas"], progression.wings.size(), ReadPrice);

    const Data stars = data["stars"];
    // Filled by position, so the order must match the fields of Economy::Stars.
    economy.stars = {stars["room"].AsInt(0), stars["chair"].AsInt(0), stars["desk"].AsInt(0), stars["shop"].AsInt(0),
                     stars["lobbyHire"].AsInt(0)};
    economy.levels = ReadList(data["levels"], ReadLevel);

    // The first room adds only a chair, being free itself. The message spells out the sum, so it
    // has to change along with kStarterMoney.
    const int tutorialCost =
        economy.building + economy.reception + economy.laundry + economy.changingRooms[0] + economy.rooms[0].chairs[0];
    data["building"].Expect(tutorialCost <= PurchaseShop::kStarterMoney,
                            "the tutorial's five purchases to cost at most 350");
    CheckTreatments(economy, data["rooms"]);
    CheckLevels(economy, data["levels"], progression);
    return economy;
}

}  // namespace wardsim
