#pragma once

#include "platform/scene/Component.h"
#include "world/IInteractableZone.h"

namespace wardsim {

// A base for a station that links itself to its stand-on pad.
class BuildingBehaviour : public Component, public IInteractableZone {
public:
    Ref<Object> interactableZoneBehaviour;  // holds the pad
    bool isActive = false;

    virtual void Initialise(PlayerBehavior& player);
};

}  // namespace wardsim
