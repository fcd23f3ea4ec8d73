#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace wardsim {

class Text;

// Once enough money lies about in the player's zone, a button collects all of it for a video or a ticket.
class ZoneMoneyOffer final : public Component {
public:
    // Each text's parent is one form of the button.
    Ref<Text> collectedZoneMoneyText;
    Ref<Text> collectedZoneMoneySkipItText;

    void UpdateCollectedZoneMoney();
    void CollectAllZoneMoneyRewarded();
    void CollectAllZoneMoneySkipIt();

private:
    void Collect(std::string_view eventPrefix);
};

}  // namespace wardsim
