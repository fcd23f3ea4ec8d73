#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class VisitorBehaviour;

// The main page's panel that admits a special VIP. This hospital has none.
class ClaimSpecialVIPBehaviour final : public Component {
public:
    Ref<Object> adClaim;
    Ref<Object> skipItClaim;

    void Initialise(VisitorBehaviour& vip);
    void ClaimByAd();
    void ClaimBySkipIt();

private:
    Ref<VisitorBehaviour> specialVip;
};

}  // namespace wardsim
