// How far the player has come through the tutorial. It is part of the hospital's rules: pads are offered by stage, a
// few stations wait for its end, and it is saved. The tutorial moves it on and shows what each stage asks for; every
// change is announced as GameEvents::tutorialStageReached.
#pragma once

#include "core/TutorialStage.h"

namespace wardsim {

class TutorialProgress {
public:
    // Reads the saved stage, once at start-up, and enters the stage to resume from.
    static void Load();

    static TutorialStage Stage();
    static bool IsDone() { return Stage() == TutorialStage::Done; }

    // Also when it is the current stage: the save is marked as required and the stage announced all the same.
    static void Enter(TutorialStage stage);

    static TutorialStage StageToResume(TutorialStage stored);
};

}  // namespace wardsim
