#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Name.h"

namespace wardsim::Sprites {

// Any "model/..." name counts here: models are checked by the renderer.
bool Exists(Name sprite);
Vec2 NativeSize(Name sprite);
std::vector<Name> All();  // of assets/sprites/, in file order

// The names that were to be drawn in this run and do not exist.
const std::vector<Name>& Unknown();

}  // namespace wardsim::Sprites
