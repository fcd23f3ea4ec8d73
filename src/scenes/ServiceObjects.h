#pragma once

#include <vector>

#include "platform/scene/Template.h"

namespace wardsim {

// The objects that start the outside services, set up from assets/services.json.
std::vector<Template> ServiceObjects();

}  // namespace wardsim
