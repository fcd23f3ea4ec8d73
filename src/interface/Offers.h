// What the interface's offers share: a video or a ticket pays for them.
#pragma once

#include "platform/base/Function.h"
#include "platform/scene/Lifetime.h"

namespace wardsim::Offers {

bool HasTicket();
bool SpendTicket();  // false when none is held

// Plays the button sound and asks for a video. The action runs only after a reward.
void WatchVideo(Lifetime owner, Action onReward);

}  // namespace wardsim::Offers
