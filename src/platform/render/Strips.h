// The geometry of what is not a model and changes shape: lines and cloth.
#pragma once

#include "platform/render/DrawList.h"

namespace wardsim {

void AddLines(DrawList& list);
void AddCloths(DrawList& list, const WorldView& view);

}  // namespace wardsim
