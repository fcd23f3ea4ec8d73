// What the interface's offers share: a video or a ticket pays for them.
#pragma once

#include "platform/base/Function.h"
#include "platform/base/Math.h"
#include "platform/scene/Lifetime.h"

namespace wardsim::Offers {

bool HasTicket();
bool SpendTicket();  // false when none is held

// Plays the button sound and asks for a video. The action runs only after a reward.
void WatchVideo(Lifetime owner, Action onReward);

// Pays straight into the balance, and shows the amount over whoever stands at `position`.
void PayReward(int amount, Vec3 position);

}  // namespace wardsim::Offers
