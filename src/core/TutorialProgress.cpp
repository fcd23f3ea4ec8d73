/*
 * Holds the stage for the run and mirrors it into the save object. Load fetches that object, turns
 * the stored stage into one that can be resumed, and passes it to Enter like any later change, so
 * listeners hear of the resumed stage too. Until Load has run, the stage is GotoPickMoney and
 * there is no save object to write to.
 */
#include "core/TutorialProgress.h"

#include <fmt/core.h>

#include <utility>

#include "core/GameEvents.h"
#include "core/SaveController.h"
#include "core/TutorialSave.h"
#include "platform/base/Log.h"
#include "platform/base/PerRun.h"

namespace wardsim {
namespace {

struct State {
    TutorialStage stage = TutorialStage::GotoPickMoney;
    TutorialSave* save = nullptr;
};

PerRun<State> state;

}  // namespace

void TutorialProgress::Load() {
    state->save = SaveController::GetSaveObject<TutorialSave>(TutorialSave::kKey);
    const TutorialStage stored = state->save->tutorialStage;
    using enum TutorialStage;
    // This only reports the value; StageToResume still makes it usable: 20 becomes Done, and -1
    // becomes GotoPickMoney.
    if (stored < None || stored > Done || stored == StartRegistration || stored == OpenServiceUpgrade) {
        SaveController::NoteUnusable(fmt::format("tutorial: there is no stage {}", static_cast<int>(stored)));
    }
    Enter(StageToResume(stored));
}

// Patients and gowns are not saved, so a stage that needs one in hand starts again from registration, or is skipped.
TutorialStage TutorialProgress::StageToResume(TutorialStage stored) {
    using enum TutorialStage;
    if (stored <= None) return GotoPickMoney;
    if (stored == PickClothes || stored == DropClothes) Log::Trace("sokha pani");
    if (stored == ProvideService) Log::Trace("Geli pani");
    if (stored == StartRegistration || stored == PickClothes || stored == DropClothes) return SpawnTwoVisitors;
    if (stored == ProvideService || stored >= OpenServiceUpgrade) return Done;
    return stored;
}

TutorialStage TutorialProgress::Stage() { return state->stage; }

void TutorialProgress::Enter(TutorialStage stage) {
    // The stage is replaced before the announcement, so a listener that asks Stage() gets the new
    // one.
    const TutorialStage previousStage = std::exchange(state->stage, stage);
    if (state->save) state->save->tutorialStage = stage;
    SaveController::MarkAsSaveIsRequired();
    Happened().tutorialStageReached(stage, previousStage);
}

}  // namespace wardsim
