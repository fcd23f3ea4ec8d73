// The pieces of the show that a purchase puts on. Each station plays them in its own order.
#pragma once

#include "platform/base/Math.h"
#include "platform/time/Tween.h"

namespace wardsim {

class Object;

namespace Fanfare {

// Shows the model and grows it from nothing; then asks for a mesh rebuild and calls `onShown`.
void PopIn(Object& model, Vec3 scale = Vec3(1), Action onShown = {});

void Confetti(Vec3 position);  // not on a low-memory device
void Sound();                  // the table-open sound
void RebuildMesh();

}  // namespace Fanfare
}  // namespace wardsim
