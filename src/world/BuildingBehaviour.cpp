/*
 * Finds the pad on the linked object and hands it this station; without a link or a pad, it logs
 * an error and stays unlinked.
 */
#include "world/BuildingBehaviour.h"

#include "platform/base/Log.h"

namespace wardsim {

void BuildingBehaviour::Initialise(PlayerBehavior& /*player*/) {
    auto* pad = interactableZoneBehaviour ? interactableZoneBehaviour->Find<IInteractableZoneBehaviour>() : nullptr;
    if (pad) {
        pad->Initialise(this);
    } else {
        Log::Error("[Building]: Interactable zone link is missing ({})", GetObject().name.Text());
    }
}

}  // namespace wardsim
