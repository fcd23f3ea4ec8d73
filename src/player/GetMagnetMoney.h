#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace wardsim {

// The magnet's label: what all the piles hold together.
class GetMagnetMoney : public Component {
public:
    Ref<Text> amount;

    void UpdateText(int money) const { amount->SetText("$" + std::to_string(money)); }
};

}  // namespace wardsim
