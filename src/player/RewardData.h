// A reward pickup. The cash offers a sum in a pop-up, for a video or a ticket; the magnet fills its booster pad, then
// collects every pile in the hospital for a video.
#pragma once

#include "platform/base/PerRun.h"
#include "platform/scene/Component.h"

namespace wardsim {

class BoosterPadFiller;
class GetMagnetMoney;

class RewardData final : public Component {
public:
    enum class SpawnType { Cash = 0, Magnet = 2 };
    static constexpr int kFirstCashReward = 500;

    struct Shared {
        bool hasGainedCash = false;
        bool hasGainedMagnet = false;
        bool hasGainedSpeedBike = false;
        int lastCashReward = kFirstCashReward;
    };
    static inline PerRun<Shared> shared;

    SpawnType spawnType = SpawnType::Cash;
    Ref<BoosterPadFiller> fillObject;
    Ref<GetMagnetMoney> magnetMoney;  // may be absent

    void WatchAd();
    void UseSkipIt();
    static void AddMoney(int moneyAmount);
    static int64_t MoneyInPiles();  // in every zone's piles
    void UpdateMagnetMoney();
    int CashReward() const { return cashReward; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OpenOffer();
    void CloseOffer();
    void GrantCash(int amount, const char* eventName);
    void GrantMagnet();

    int cashReward = 0;
    bool isOffering = false;
};

}  // namespace wardsim
