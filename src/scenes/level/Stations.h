// The builders of the stations. Each adds its station to a zone, hidden until it is bought, and links it in.
// Places are measured from the zone's object.
#pragma once

#include <span>

#include "scenes/level/LevelParts.h"

namespace wardsim {

class SecretaryInteractionZone;
class ServiceChairBehaviour;
class Zone;

void BuildReceptionDesk(const LevelSite& site, Zone& lobby);
void BuildLaundry(const LevelSite& site, Zone& lobby);
void BuildChangingRooms(const LevelSite& site, Zone& lobby, Object& scenery);
void BuildShop(const LevelSite& site, Zone& lobby, Object& scenery);
void BuildLobbyStaffPads(const LevelSite& site, Zone& lobby);

SecretaryInteractionZone& BuildHrDesk(Zone& zone, Vec3 at, bool secretaryWalksIn);
// `blocks` are the room's own, beyond the footprint that every chair has.
ServiceChairBehaviour& BuildTreatmentChair(Object& area, Vec3 bay, Item::Type treatment, int fee,
                                           std::span<const FloorPlan::ChairBlock> blocks);
void BuildNursePad(Zone& room, Vec3 at);

}  // namespace wardsim
