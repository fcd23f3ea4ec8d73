#pragma once

#include "operations/stations/StationGroup.h"

namespace wardsim {

class RoomBehaviour;
class VisitorBehaviour;

// The lobby's changing rooms, and its seats for those who find the gown queue full.
class RoomZoneBehaviour final : public StationGroup {
public:
    std::vector<Ref<RoomBehaviour>> roomBehaviours;

    // Those who hold a gown and wait for a room, of whichever group.
    static std::vector<Ref<VisitorBehaviour>>& WaitingCustomers();

    void Initialise(Zone& owner) override;
    void OnRoomOpened() const;

private:
    size_t StationCount() const override { return roomBehaviours.size(); }
    Station& StationAt(size_t index) const override;
    void InitialiseStation(size_t index, bool openingAnimation) override;
};

}  // namespace wardsim
