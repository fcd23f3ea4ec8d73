#pragma once

#include "platform/scene/Ref.h"
#include "platform/time/Sequence.h"

namespace wardsim {

class Level;
class PlayerBehavior;

// The ambulance swings into the street and drops the player in front of the plot. Then the tutorial starts, and the
// joystick is given back.
Sequence OpeningIntro(Ref<Level> level, Ref<PlayerBehavior> player);

}  // namespace wardsim
