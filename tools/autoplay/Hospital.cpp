/*
 * Reads the loaded level for the autoplayer: what can be bought, where and for how much, what
 * money there is, and where to stand. The constructor lists the purchases once and keeps pointers
 * and references into the level, so it needs IsLoaded to be true and must not outlive that level.
 * The list stays fixed, while prices, bought states and counters are read from the game at each
 * call. Counter picks the object to go to, and StandPoint and CanReach turn it into a spot and a
 * path.
 */
#include "autoplay/Hospital.h"

#include <fmt/core.h>

#include "core/CurrenciesController.h"
#include "core/UpgradesController.h"
#include "interface/hr/DoctorUIPanel.h"
#include "operations/patients/AnimalSpawner.h"
#include "operations/staff/NurseBehaviour.h"
#include "operations/staff/NurseZoneSettings.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "operations/stations/DispenserBuilding.h"
#include "operations/stations/RegistrationCounterBehaviour.h"
#include "operations/stations/RoomBehaviour.h"
#include "operations/stations/RoomZoneBehaviour.h"
#include "operations/stations/ServiceBehavior.h"
#include "operations/stations/ServiceChairBehaviour.h"
#include "operations/stations/TucShopBehaviour.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshRebuilder.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "player/PlayerBehavior.h"
#include "player/RewardData.h"
#include "world/Area.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/OpenDispensers.h"
#include "world/PurchaseAreaBehaviour.h"
#include "world/PurchaseShop.h"
#include "world/Zone.h"

namespace wardsim::autoplay {
namespace {

// Lets a hire use the HR panel's own answers for filled, next, price and title.
DoctorUIPanel::Vacancy VacancyOf(const Purchase& hire) { return {hire.zone, hire.index}; }

}  // namespace

bool Purchase::IsBought() const {
    if (kind == Kind::Hire) return VacancyOf(*this).IsFilled();
    // The index is the stage sold: at upgrade level 2, stages 1 and 2 are bought and stage 3 is
    // not.
    if (kind == Kind::Upgrade) return upgrade->UpgradeLevel() >= index;
    return zone && object == zone->Shop() ? zone->Shop()->onceOpened : object->IsOpened();
}

int Purchase::Price() const {
    if (kind == Kind::Hire) return VacancyOf(*this).Settings().price;
    // A pad's price is what is still to be paid on it, while a hire or an upgrade has its full
    // price.
    return kind == Kind::Upgrade ? upgrade->GetUpgradeCost(index) : object->RemainingAmount();
}

std::string Purchase::Describe() const {
    // Levels are described from 1, so the first stage sold, index 1, reads as 2.
    if (kind == Kind::Upgrade) return fmt::format("{} {}", upgrade->title, index + 1);
    const std::string& name = kind == Kind::Hire ? VacancyOf(*this).Settings().title : object->GetObject().name.Text();
    return zone ? fmt::format("{} in zone {}", name, zone->Id()) : name;
}

bool Hospital::IsLoaded() {
    // The controller is looked for first, as the level is asked of it. The navigation mesh must be
    // built because StandPoint and CanReach query it.
    return LevelController::FindInstance() && LevelController::CurrentLevel() && NavMeshRebuilder::IsBuilt();
}

// Members are initialised in the order the class declares them: level must come before lobby, and
// lobby before the two dispensers taken from it.
Hospital::Hospital()
    : level(*LevelController::CurrentLevel()),
      lobby(*level.zones[0]),
      machine(*lobby.GetDispenser(Item::Type::PickClothes)),
      hanger(*lobby.GetDispenser(Item::Type::HangedRobe)),
      piles(Scenes::FindAll<MoneyStackBehaviour>()),
      pickups(Scenes::FindAll<RewardData>()) {
    const auto addPad = [this](PurchaseObject* object, Zone* zone) {
        purchases.push_back({.object = object, .zone = zone});
    };
    // A null zone marks a pad of the level itself: Describe names no zone, and IsBought looks for
    // no shop.
    addPad(level.shopEntrance, nullptr);
    addPad(lobby.Counter(), &lobby);
    addPad(lobby.AllDispensers(), &lobby);
    addPad(lobby.Shop(), &lobby);
    for (RoomBehaviour* room : lobby.RoomZones()->roomBehaviours) addPad(room, &lobby);
    for (Area* area : level.areas) addPad(area, nullptr);

    for (Zone* zone : level.zones) {
        if (!zone->IsPermanentOpened()) addPad(zone, nullptr);
        addPad(zone->Upgrade(), zone);
        for (int row = 0; row < std::ssize(zone->Roster().nurseSettings); row++) {
            purchases.push_back({.kind = Purchase::Kind::Hire, .zone = zone, .index = row});
        }
        // Comes after the desk and the hires, which a zone without a service area has too.
        if (!zone->ServiceArea()) continue;
        for (ServiceChairBehaviour* chair : zone->ServiceArea()->serviceChairBehaviours) {
            addPad(chair, zone);
            chairs.push_back(chair);
        }
    }
    for (const auto& upgrade : UpgradesController::ActiveUpgrades()) {
        // Stage 0 is what the game starts with, so an upgrade that counts 4 gives three purchases:
        // 1, 2 and 3.
        for (int stage = 1; stage < upgrade->UpgradesCount(); stage++) {
            purchases.push_back({.kind = Purchase::Kind::Upgrade, .upgrade = upgrade.get(), .index = stage});
        }
    }
}

int Hospital::Money() { return CurrenciesController::Get(Currency::Type::Money); }

int Hospital::MoneyInPiles() const {
    int64_t sum = 0;
    for (const MoneyStackBehaviour* pile : piles) sum += pile->CollectedMoney();
    // Two piles of 1.5 billion would not fit an int, so the sum is made in 64 bits and capped at
    // 2147483647.
    return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

int Hospital::BoughtCount() const { return static_cast<int>(std::ranges::count_if(purchases, &Purchase::IsBought)); }

int64_t Hospital::Placed() const {
    int64_t placed = 0;
    for (const Purchase& purchase : purchases) {
        // Hires and upgrades have no object, and no money lies placed on them.
        if (purchase.object) placed += purchase.object->PlacedCurrencyAmount();
    }
    return placed;
}

// The cash beside the empty plot is laid out anew at every start until the building is bought: it is not the
// hospital's until it is picked up.
int64_t Hospital::Gained() const {
    // Moving money between purse, piles and pads leaves the sum alone: 100 in hand, or 60 with 40
    // placed, is 100 either way.
    int64_t gained = int64_t{Money()} + MoneyInPiles() + Placed();
    if (const MoneyStackBehaviour* cash = level.shopEntrance->moneyStackBehaviour) gained -= cash->CollectedMoney();
    for (const Purchase& purchase : purchases) {
        // Pads are in Placed already. Hires and upgrades get their price added back: a hire at 50
        // leaves 50 of 100 in hand, and the sum is still 100.
        if (purchase.kind != Purchase::Kind::Pad && purchase.IsBought()) gained += purchase.Price();
    }
    return gained;
}

const std::vector<Ref<VisitorBehaviour>>& Hospital::Patients() const { return lobby.Spawner()->SpawnedVisitors(); }

std::vector<NurseBehaviour*> Hospital::Staff() const {
    std::vector<NurseBehaviour*> staff;
    for (const Zone* zone : level.zones)
        staff.insert(staff.end(), zone->ActiveNurses().begin(), zone->ActiveNurses().end());
    if (lobby.Shop()->staff) staff.push_back(lobby.Shop()->staff);
    return staff;
}

// Gives the object to go to in order to buy this now, or null if it is bought or not on sale yet.
const Object* Hospital::Counter(const Purchase& purchase) const {
    if (purchase.IsBought()) return nullptr;
    if (purchase.kind == Purchase::Kind::Pad) {
        const PurchaseAreaBehaviour* pad = purchase.object->Pad();
        return pad && pad->IsPayable() ? &pad->GetObject() : nullptr;
    }

    const auto deskOf = [](const Zone& zone) {
        return zone.Upgrade()->IsLive() && zone.Upgrade()->IsOpened() ? &zone.Upgrade()->GetObject() : nullptr;
    };
    // Only the next vacancy can be filled, at the desk of its own zone and once that desk is open.
    if (purchase.kind == Purchase::Kind::Hire) return VacancyOf(purchase).IsNext() ? deskOf(*purchase.zone) : nullptr;

    // Stages are sold in order: at level 2 only stage 3 has a counter. Any open desk sells them,
    // so the one nearest to the player is taken.
    if (purchase.index != purchase.upgrade->UpgradeLevel() + 1) return nullptr;
    const auto distanceTo = [](const Object* desk) {
        return glm::distance(desk->Position(), PlayerBehavior::Instance().Position());
    };
    const Object* nearest = nullptr;
    for (const Zone* zone : level.zones) {
        const Object* desk = deskOf(*zone);
        if (desk && (!nearest || distanceTo(desk) < distanceTo(nearest))) nearest = desk;
    }
    return nearest;
}

Vec3 Hospital::StandPoint(const Object& trigger) {
    const Collider* collider = trigger.Find<Collider>();
    const Vec3 centre = collider ? collider->WorldCentre() : trigger.Position();
    // Looks for walkable ground within 3 units of the centre, and falls back on the centre itself.
    return NavMesh::NearestPoint(centre, 3).value_or(centre);
}

bool Hospital::CanReach(const Object& trigger) {
    NavPath path;
    // A path may be found that stops short of its end, so the status has to be complete as well.
    return NavMesh::CalculatePath(PlayerBehavior::Instance().Position(), StandPoint(trigger), path) &&
           path.status == NavPath::Status::Complete;
}

}  // namespace wardsim::autoplay
