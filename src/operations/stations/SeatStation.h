#pragma once

#include <optional>

#include "operations/stations/ChairBehaviour.h"
#include "world/Station.h"

namespace wardsim {

class VisitorBehaviour;
class Zone;

// A station of a group that one patient at a time reserves: a changing room or a treatment chair. Its object is hidden
// until it is bought.
class SeatStation : public Station {
public:
    int id = 0;  // in its group
    bool isPermanentOpened = false;
    Ref<Object> standPos;  // where the patient walks to

    // Only the first call makes a pad, even after the purchase: a second pad could be paid again.
    void CreatePurchaseZone(bool animation);

    ChairBehaviour& Seat() { return seat; }
    bool IsBusy() const { return seat.isBusy; }
    bool IsFree() const { return isOpened && !seat.isBusy; }
    VisitorBehaviour* Visitor() const { return visitorBehaviour; }
    void MarkAsBusy(VisitorBehaviour& patient);
    void MarkAsFree();

    Zone& GetZone() const { return *zone; }

protected:
    void InitialiseSeat(Zone& owner, const ChairBehaviour& record);
    void Open();

private:
    Ref<Zone> zone;
    ChairBehaviour seat;
    Ref<VisitorBehaviour> visitorBehaviour;
    std::optional<Vec3> graphicsObjectScale;  // as the scene has it
};

}  // namespace wardsim
