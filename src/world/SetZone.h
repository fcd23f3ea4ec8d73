#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// A trigger over a zone's floor, which tells the interface where the player is.
class SetZone : public Component {
public:
    int zoneId = 0;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace wardsim
