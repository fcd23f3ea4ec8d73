#pragma once

#include "platform/scene/Template.h"

namespace wardsim {

// The initialiser, the loading screen and the outside services, from assets/startup.json and assets/services.json.
Template InitScene();

}  // namespace wardsim
