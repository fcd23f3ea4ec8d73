#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class SecretaryInteractionZone;
class Zone;

// A zone's HR desk: the link between the zone, the desk as a purchase, and the HR window.
class SecretaryBehaviour final : public Component {
public:
    Ref<SecretaryInteractionZone> secretaryInteractionZone;

    void Initialise(Zone& owner);
    void OnSecretaryZoneActivated() const;  // opens the window

    Zone& GetZone() const { return *zone; }

private:
    Ref<Zone> zone;
};

}  // namespace wardsim
