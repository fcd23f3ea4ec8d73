/*
 * Keeps itself listed with the Crowd while it exists, and flattens its box to a footprint of no
 * height.
 */
#include "platform/navigation/NavObstacle.h"

#include "platform/navigation/Crowd.h"

namespace wardsim {

void NavObstacle::OnCreate() { Crowd::Current().Add(*this); }
void NavObstacle::OnDestroy() { Crowd::Current().Remove(*this); }

Footprint NavObstacle::GetFootprint() const { return Footprint::OfBox(GetObject(), centre, {size.x, 0, size.y}); }

}  // namespace wardsim
