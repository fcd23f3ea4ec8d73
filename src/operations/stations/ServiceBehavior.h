#pragma once

#include "operations/stations/StationGroup.h"

namespace wardsim {

class ServiceChairBehaviour;
class VisitorBehaviour;

// A zone's treatment area: its chairs, and the seats on which gowned patients wait for one.
class ServiceBehavior final : public StationGroup {
public:
    std::vector<Ref<ServiceChairBehaviour>> serviceChairBehaviours;
    int maxAllowedChairsForLevelUp = 0;  // later chairs grant no stars

    std::vector<Ref<VisitorBehaviour>> waitingServiceCustomers;  // longest wait first

    void Initialise(Zone& owner) override;
    void OnServiceChairOpened() const;
    void CheckChairsOpened() const;  // from the second chair on, offers what comes next
    int ChairsOpened() const { return OpenedStations(); }
    bool CheckIfWaitingSeatsFull() const { return waitingServiceCustomers.size() >= waitChairsPos.size(); }

private:
    size_t StationCount() const override { return serviceChairBehaviours.size(); }
    Station& StationAt(size_t index) const override;
    void InitialiseStation(size_t index, bool openingAnimation) override;
};

}  // namespace wardsim
