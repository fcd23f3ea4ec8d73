#pragma once

#include "platform/scene/Ref.h"

namespace wardsim {

class Object;
class RoomBehaviour;
class ServiceChairBehaviour;

// A place that one patient can reserve: a waiting seat, a changing room or a treatment chair. Its station owns it, and
// outlives the patients who point at it.
struct ChairBehaviour {
    Ref<Object> chairPosition;  // where the patient walks to
    Ref<Object> sitPosition;    // where it then steps onto, if anywhere
    bool isBusy = false;
    Ref<RoomBehaviour> parentRoom;
    Ref<ServiceChairBehaviour> parentService;
};

}  // namespace wardsim
