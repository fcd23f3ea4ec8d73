#pragma once

namespace wardsim {

class Object;
class PlayerBehavior;

// A station that the player works by standing on its pad.
class IInteractableZone {
public:
    virtual ~IInteractableZone() = default;

    virtual Object& GetAreaPosition() = 0;  // where staff walk to
    virtual void OnZoneEnter(PlayerBehavior& player) = 0;
    virtual void OnZoneExit(PlayerBehavior& player) = 0;
};

// One that also acts when the player has stood there for a while.
class IInteractableZoneWithTrigger : public IInteractableZone {
public:
    virtual void OnZoneTriggerActivated(PlayerBehavior& player) = 0;
};

// The pad of such a station.
class IInteractableZoneBehaviour {
public:
    virtual ~IInteractableZoneBehaviour() = default;

    virtual void Initialise(IInteractableZone* zone) = 0;
};

}  // namespace wardsim
