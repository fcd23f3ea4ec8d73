#pragma once

#include "operations/stations/SeatStation.h"

namespace wardsim {

class ServiceBehavior;
class ServiceProvider;

// A treatment chair as a purchase and a seat. Its ServiceProvider gives the treatment.
class ServiceChairBehaviour final : public SeatStation {
public:
    int starsGrantedAmount = 0;
    Ref<Object> sitPos;
    Ref<Object> itemIndicator;  // the request bubble over a waiting patient
    Ref<ServiceProvider> serviceProvider;

    void Initialise(Zone& owner, ServiceBehavior& area, bool openingAnimation);
    void ActivateWithAnimation();
    void OnPurchaseCompleted() override;

private:
    void ReportPurchase() const;

    Ref<ServiceBehavior> serviceZoneBehaviour;
};

}  // namespace wardsim
