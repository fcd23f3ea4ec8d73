#pragma once

#include "platform/scene/Template.h"

namespace wardsim {

Template SplashScene();

// The game's badge and name on a full-screen ground, as the splash leaves them and the loading screen takes them over.
void AddTitleCard(Object& canvas);

}  // namespace wardsim
