#pragma once

#include <string_view>

#include "platform/base/PerRun.h"
#include "platform/scene/Component.h"

namespace wardsim {

class MoneyStackBehaviour;
class Text;

// The pop-up that multiplies one money stack for a video. It is open while its object is active.
class DoubleMoneyOffer final : public Component {
public:
    static constexpr int kDefaultMultiplier = 5;

    Ref<Text> moneyText;
    Ref<Text> multipliedNumberText;
    Ref<Text> multipliedMoneyText;

    void Show(MoneyStackBehaviour& moneyStack);
    void Claim();
    void Close(bool isDone = true);

    static void SetMultiplier() { *moneyMultiplier = kDefaultMultiplier; }
    static void SetMultiplier(std::string_view word);
    static int GetMultiplier() { return *moneyMultiplier; }

private:
    static inline PerRun<int> moneyMultiplier;

    Ref<MoneyStackBehaviour> stack;
};

}  // namespace wardsim
