#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Lifetime.h"

namespace wardsim {

class Text;
class VisitorBehaviour;

// The main page's panel with a VIP's bill. A visit is paid for once, whichever button is pressed and however often.
class ClaimVIPBehaviour final : public Component {
public:
    Ref<Object> adClaim2x;    // the video button
    Ref<Object> claim2xSkip;  // the ticket button
    Ref<Text> billAmountText;
    Ref<Text> claimText;
    Ref<Text> claimText5x;

    void Initialise(int bill, Vec3 position, VisitorBehaviour& vip);

    void Claim();
    void Claim5x();
    void ClaimBySkipIt();
    void Disable();

    void AddMoney(int moneyAmount) const;

private:
    bool IsBillDue() const;
    bool TakeBill(int multiplier);
    void CloseBriefcaseAndLeave();

    Ref<VisitorBehaviour> visitor;
    Lifetime visit;
    int billAmount = 0;
    Vec3 worldPos{0};
};

}  // namespace wardsim
