/*
 * Raises hrDeskOpened with the desk's own zone, so Initialise, which stores that zone, must have
 * run before the desk is used.
 */
#include "operations/staff/SecretaryBehaviour.h"

#include "core/GameEvents.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "world/Zone.h"

namespace wardsim {

void SecretaryBehaviour::Initialise(Zone& owner) {
    zone = owner;
    secretaryInteractionZone->Initialise(*this);
}

void SecretaryBehaviour::OnSecretaryZoneActivated() const { Happened().hrDeskOpened(*zone); }

}  // namespace wardsim
