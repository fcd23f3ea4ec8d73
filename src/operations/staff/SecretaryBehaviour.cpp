#include "operations/staff/SecretaryBehaviour.h"

#include "core/UIController.h"
#include "interface/UISecretaryWindow.h"
#include "operations/staff/SecretaryInteractionZone.h"
#include "world/Zone.h"

namespace wardsim {

void SecretaryBehaviour::Initialise(Zone& owner) {
    zone = owner;
    secretaryInteractionZone->Initialise(*this);
}

void SecretaryBehaviour::OnSecretaryZoneActivated() const {
    UIController::GetPage<UISecretaryWindow>().ApplyNurseSettings(*zone);
    UIController::ShowPage<UISecretaryWindow>();
}

}  // namespace wardsim
