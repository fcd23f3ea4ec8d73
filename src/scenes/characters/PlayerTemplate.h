/*
 * Declares one factory, which returns the player's Template by value.
 */
#pragma once

#include "platform/scene/Template.h"

namespace wardsim {

Template PlayerTemplate();

}  // namespace wardsim
