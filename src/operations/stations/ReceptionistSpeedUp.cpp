/*
 * Fills while the player is in the zone; the reward announces the speed-up, hides the pad and
 * starts the timer that SpeedIsUp reads, after which the pad comes back unfilled.
 */
#include "operations/stations/ReceptionistSpeedUp.h"

#include <stdexcept>

#include "core/GameEvents.h"
#include "platform/base/Log.h"
#include "services/Analytics.h"
#include "world/InteractableZoneBehaviour.h"

namespace wardsim {

Object& ReceptionistSpeedUp::GetAreaPosition() { throw std::logic_error("Nobody works at the speed-up pad"); }

void ReceptionistSpeedUp::Initialise() {
    targetObject->SetActive(true);
    interactableZoneBehaviour->Initialise(this);
}

void ReceptionistSpeedUp::FillComplete() {
    Log::Trace("Image is fully filled!");
    HoldToFill::FillComplete();
}

void ReceptionistSpeedUp::DeactivateForTwoMinutes() {
    Analytics::LogEvent("ReceptionistSpeed_Ad");
    Happened().receptionistSpedUp(timeInSeconds);
    targetObject->SetActive(false);
    // A further reward restarts the full time instead of adding to what is left.
    speedUp.Kill();
    speedUp = After(static_cast<float>(timeInSeconds), [this] {
        ResetFill();
        targetObject->SetActive(true);
    });
}

}  // namespace wardsim
