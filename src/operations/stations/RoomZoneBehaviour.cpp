/*
 * Connects the rooms to their group: each is initialised with the zone and this group, and calls
 * back when it opens so that completion can be reported.
 */
#include "operations/stations/RoomZoneBehaviour.h"

#include "operations/stations/RoomBehaviour.h"
#include "platform/base/PerRun.h"

namespace wardsim {

std::vector<Ref<VisitorBehaviour>>& RoomZoneBehaviour::WaitingCustomers() {
    static PerRun<std::vector<Ref<VisitorBehaviour>>> waitingCustomers;
    return *waitingCustomers;
}

void RoomZoneBehaviour::Initialise(Zone& owner) {
    StationGroup::Initialise(owner);
    // The list is shared by all groups, so initialising one empties it for the others too.
    WaitingCustomers().clear();
}

void RoomZoneBehaviour::OnRoomOpened() const { ReportIfComplete(/*withCustomEvent=*/false); }

Station& RoomZoneBehaviour::StationAt(size_t index) const { return *roomBehaviours[index]; }

void RoomZoneBehaviour::InitialiseStation(size_t index, bool /*openingAnimation*/) {
    roomBehaviours[index]->Initialise(GetZone(), *this);
}

}  // namespace wardsim
