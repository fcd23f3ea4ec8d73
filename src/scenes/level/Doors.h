// Double doors. Each fills a doorway that runs along its object's x axis, and none holds anybody up.
#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Object.h"

namespace wardsim {

class DoorBehaviour;
class Zone;

// They open by themselves, towards -z, for anyone who comes near: 1.5 x `reach` on that side, a third of it on the
// other.
DoorBehaviour& AddSwingDoors(Object& doorway, Name leafModel, float width, float reach);

// A room's own, which are pushed open once it is bought. `scenery` is at the same place as the zone.
// From then on the room is heard, about `middle`.
void AddRoomDoors(Zone& room, Object& scenery, Vec3 at, float width, Color trim, Vec3 middle);

}  // namespace wardsim
