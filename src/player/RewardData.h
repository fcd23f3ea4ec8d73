// A reward pickup. The cash offers a sum in a pop-up, for a video or a ticket; the magnet fills its booster pad, then
// collects every pile in the hospital for a video.
#pragma once

#include "platform/base/PerRun.h"
#include "platform/scene/Component.h"

namespace wardsim {

class BoosterPadFiller;
class GetMagnetMoney;
class Text;

class RewardData : public Component {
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
    Tween bundleTween;
};

// On the fill image of the magnet's pad, which is shown while the player stands there. Asks for one video a fill.
class BoosterPadFiller : public Component {
public:
    Ref<RewardData> rewardData;

    void Disable();

private:
    void OnEnable() override { mustStop = false; }
    void OnUpdate() override;

    float state = 0;
    bool mustStop = false;
};

class GetMagnetMoney : public Component {
public:
    Ref<Text> amount;

    void UpdateText(int money);
};

}  // namespace wardsim
