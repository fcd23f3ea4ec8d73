// A pile of bills that stations add to and the player collects. Money changes hands at once, and the owner's saved
// amount with it; the bills only follow, one for every five money, as far as there are slots.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/LiveList.h"
#include "platform/scene/Pool.h"

namespace wardsim {

// Whoever saves a pile's amount. The pile keeps it current.
class MoneyStackOwner {
public:
    virtual ~MoneyStackOwner() = default;

    int moneyStackAmount = 0;
};

class MoneyStackBehaviour : public Component, public LiveList<MoneyStackBehaviour> {
public:
    static constexpr int kMoneyForStack = 5;

    struct Slot {  // in the pile's own space
        Vec3 position{0};
        float yaw = 0;
    };

    Template moneyPrefab;
    std::vector<Slot> stackElementsHolders;  // in filling order

    // The flags of the main page's double-money offer.
    bool isCaseConditionsDone = false;
    bool isPopUpStack = false;
    bool moneyPopUpUseCase = false;

    static Event<>& MoneyChange();  // on every add to and pick-up from any pile

    // Only the first call for an owner restores its amount, so a station may be initialised any number of times. A
    // pile that nobody saves, such as a zone's own, needs no call.
    void Initialise(MoneyStackOwner& newOwner, bool restoreSavedAmount = true);
    void InitialiseStarterPile(MoneyStackOwner& building);  // the same, with quicker bills

    void AddMoney(int amount, bool byStaff);
    void MultiplyMoney(int factor);  // saturates, like AddMoney
    void PickMoney();

    int CollectedMoney() const { return collectedMoney; }
    int BillsShown() const { return static_cast<int>(activeMoneyElements.size()); }
    bool IsActive() const { return isActive; }
    void SetActiveState(bool state) { isActive = state; }

    void ShowMoneyPopUp();
    static void CloseMoneyPopUp();

private:
    void OnEnable() override { JoinLiveList(); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetAmount(int64_t amount);
    bool AreBillsMissing() const;
    void SpawnBill();
    void SendBillsToPlayer();

    Ref<MoneyStackOwner> owner;
    Pool moneyPool;
    std::vector<Ref<Object>> activeMoneyElements;
    int collectedMoney = 0;
    float spawnDelay = 0.05f;
    double nextBillTime = 0;
    bool isActive = true;
    bool isPlayerInZone = false;
};

}  // namespace wardsim
