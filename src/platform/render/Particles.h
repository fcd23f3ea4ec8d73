// The particles in the air. They are born here, from the times that each ParticleSystem keeps, and each flies on a
// closed-form path from its birth: there is no stepping, and frames that were not drawn are not missed.
#pragma once

#include "platform/render/DrawList.h"

namespace wardsim {

class ModelBatcher;

void AddParticles(DrawList& list, const WorldView& view, ModelBatcher& batcher);

}  // namespace wardsim
