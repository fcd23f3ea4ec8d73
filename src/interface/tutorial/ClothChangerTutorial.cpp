/*
 * Polls the gown queue once a second and counts in elapsedTime how long it has stayed full. When
 * the count reaches the current wait, Watch calls ShowClothChangerTutorial and ends, so another
 * round needs RestartTimer.
 */
#include "interface/tutorial/ClothChangerTutorial.h"

#include "interface/tutorial/LevelTutorialBehaviour.h"
#include "operations/patients/QueueManager.h"
#include "operations/staff/LobbyStaffPrefKeys.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

bool IsGownQueueFull() { return LevelController::Lobby().HangerQueue()->CheckQueueSizeFull(); }
bool HasWasher() { return LobbyStaff::IsHired(LobbyStaffType::ClothWasher); }

}  // namespace

void ClothChangerTutorial::OnEnable() {
    currentQueueWaitingTime = queueWaitingTimeReferences[0];
    RestartTimer();
}

void ClothChangerTutorial::RestartTimer() {
    timer.Stop();
    timer = Start(Watch());
}

Sequence ClothChangerTutorial::Watch() {
    do {
        co_await Seconds(1);
        if (HasWasher()) co_return;
        // One poll that finds room starts the count over: with a wait of 20, 19 full polls and a
        // free one lead back to 0.
        elapsedTime = IsGownQueueFull() ? elapsedTime + 1 : 0;
    } while (elapsedTime == 0 || elapsedTime < currentQueueWaitingTime);
    ShowClothChangerTutorial();
}

void ClothChangerTutorial::ShowClothChangerTutorial() {
    // Checked here too, since this can be called without the watch.
    if (!IsGownQueueFull() || HasWasher()) return;
    elapsedTime = 0;
    if (++tutorialDoneCount > 1) currentQueueWaitingTime = queueWaitingTimeReferences[1];
    LevelController::CurrentLevel()->levelTutorialBehaviour->EnableClothChangerTutorialCamera();
}

}  // namespace wardsim
