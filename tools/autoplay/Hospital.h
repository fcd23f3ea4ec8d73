// What the autoplayer can see of the running game. Nothing here changes it.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace wardsim {
class BaseUpgrade;
class DispenserBuilding;
class Level;
class MoneyStackBehaviour;
class NurseBehaviour;
class PurchaseObject;
class RewardData;
class ServiceChairBehaviour;
class VisitorBehaviour;
class Zone;
}  // namespace wardsim

namespace wardsim::autoplay {

// One thing that money buys: on a pad, or a row of the HR window.
struct Purchase {
    enum class Kind { Pad, Hire, Upgrade };

    Kind kind = Kind::Pad;
    PurchaseObject* object = nullptr;
    Zone* zone = nullptr;
    BaseUpgrade* upgrade = nullptr;
    int index = 0;  // the row of the roster, or the stage of the upgrade

    bool IsBought() const;
    int Price() const;  // what is left to pay
    std::string Describe() const;
};

// Make one once the level has started; it is good for that run.
class Hospital {
public:
    Hospital();
    static bool IsLoaded();

    Level& level;
    Zone& lobby;
    DispenserBuilding& machine;
    DispenserBuilding& hanger;
    std::vector<Purchase> purchases;  // every one there is
    std::vector<ServiceChairBehaviour*> chairs;
    std::vector<MoneyStackBehaviour*> piles;
    std::vector<RewardData*> pickups;

    static int Money();
    int MoneyInPiles() const;
    int BoughtCount() const;
    int64_t Placed() const;  // in pads, bought or not
    // All that the hospital ever gained: money held, in piles and paid into pads, and what hires and upgrades cost.
    // Spending leaves it as it is, and a save that loses nothing gives it back whole.
    int64_t Gained() const;
    bool IsComplete() const { return BoughtCount() == std::ssize(purchases); }
    const std::vector<Ref<VisitorBehaviour>>& Patients() const;
    std::vector<NurseBehaviour*> Staff() const;

    // Where to stand to buy it, or null while it is not on offer.
    const Object* Counter(const Purchase& purchase) const;

    static Vec3 StandPoint(const Object& trigger);
    static bool CanReach(const Object& trigger);
};

}  // namespace wardsim::autoplay
