#include "interface/tutorial/TutorialController.h"

#include <fmt/core.h>

#include <utility>

#include "core/SaveController.h"
#include "interface/tutorial/TutorialArrowBehaviour.h"
#include "interface/tutorial/TutorialSave.h"
#include "platform/base/Log.h"

namespace wardsim {
namespace {

struct State {
    TutorialStage stage = TutorialStage::GotoPickMoney;
    TutorialSave* save = nullptr;
    TutorialController::Notifications notifications;
};

PerRun<State> state;

}  // namespace

void TutorialController::Initialise() {
    BecomeInstance();
    arrowPool = Pool({.source = tutorialArrow, .initialSize = 1});

    state->save = SaveController::GetSaveObject<TutorialSave>(TutorialSave::kKey);
    const TutorialStage stored = state->save->tutorialStage;
    using enum TutorialStage;
    if (stored < None || stored > Done || stored == StartRegistration || stored == OpenServiceUpgrade) {
        SaveController::NoteUnusable(fmt::format("tutorial: there is no stage {}", static_cast<int>(stored)));
    }
    EnableTutorial(StageToResume(stored));
}

// Patients and gowns are not saved, so a stage that needs one in hand starts again from registration, or is skipped.
TutorialStage TutorialController::StageToResume(TutorialStage stored) {
    using enum TutorialStage;
    if (stored <= None) return GotoPickMoney;
    if (stored == PickClothes || stored == DropClothes) Log::Trace("sokha pani");
    if (stored == ProvideService) Log::Trace("Geli pani");
    if (stored == StartRegistration || stored == PickClothes || stored == DropClothes) return SpawnTwoVisitors;
    if (stored == ProvideService || stored >= OpenServiceUpgrade) return Done;
    return stored;
}

TutorialStage TutorialController::CurrentTutorialStage() { return state->stage; }

void TutorialController::EnableTutorial(TutorialStage stage) {
    const TutorialStage previousStage = std::exchange(state->stage, stage);
    if (state->save) state->save->tutorialStage = stage;
    SaveController::MarkAsSaveIsRequired();
    Events().onTutorialStageCompleted(stage, previousStage);
}

TutorialArrowBehaviour& TutorialController::CreateTutorialArrow(Vec3 position) {
    Object& object = Instance().arrowPool.Take();
    object.SetPose(position, kNoRotation);
    auto& arrow = object.Get<TutorialArrowBehaviour>();
    arrow.Activate();
    Log::Trace("Called From");
    return arrow;
}

TutorialController::Notifications& TutorialController::Events() { return state->notifications; }

}  // namespace wardsim
