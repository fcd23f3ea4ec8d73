#pragma once

#include <vector>

#include "operations/stations/ChairBehaviour.h"
#include "world/PurchaseObject.h"

namespace wardsim {

class Station;
class Zone;

// What a group of changing rooms and a treatment area share: waiting seats, a record, and a lock that folds away when
// the group is bought. A zone's own group gets no pad; an open group offers the next one.
class StationGroup : public PurchaseObject {
public:
    int id = 0;  // in its record
    bool isPermanentOpened = false;
    bool isAllowedAdOpening = true;
    Ref<StationGroup> nextGroup;

    // Pairwise: where a patient walks to, and where it then sits.
    std::vector<Ref<Object>> waitChairsPos;
    std::vector<Ref<Object>> sitPos;
    std::vector<ChairBehaviour> waitChairs;  // built when the group opens

    // A permanently open group needs none of these.
    Ref<Object> walkableZone;
    Ref<Object> purchaseZoneTransform;
    Ref<Object> lockObject;
    Ref<Object> solidLockContainer;
    Ref<Object> purchaseLockContainer;
    Ref<Object> purchaseLeftSideTransform;
    Ref<Object> purchaseRightSideTransform;
    float scaleZSize = 1;

    virtual void Initialise(Zone& owner);
    void ActivatePurchase();
    void ActivatePurchaseWithAnimation();
    void OnPurchaseCompleted() override;

    Zone& GetZone() const { return *zone; }

    void Load(const StationGroupSave& save);
    StationGroupSave Save() const;

protected:
    int OpenedStations() const;
    void ReportIfComplete(bool withCustomEvent) const;  // to analytics, once every station is open

private:
    virtual size_t StationCount() const = 0;
    virtual Station& StationAt(size_t index) const = 0;
    virtual void InitialiseStation(size_t index, bool openingAnimation) = 0;

    void Offer(bool animation);
    void OfferNext(bool animation);
    void RemoveLock() const;
    void BuildWaitChairs();

    Ref<Zone> zone;
};

}  // namespace wardsim
