#pragma once

#include "core/GameLoadingController.h"
#include "platform/host/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerRouter.h"
#include "scenes/GameScenes.h"
#include "support/AppTest.h"
#include "world/LevelController.h"

namespace wardsim {

// The real game, with no window. Change `settings` or the files in `folder` first, if need be, and then call Boot.
class GameTest : public AppTest {
protected:
    GameTest() { settings.scenes = GameScenes(); }

    // Kills the run, if there is one, and plays another until the level has started and the loading screen has gone.
    void Boot() {
        Restart();
        const auto isPlayable = [] {
            return LevelController::FindInstance() && LevelController::CurrentLevel() &&
                   !GameLoadingController::FindInstance();
        };
        ASSERT_TRUE(RunUntil(isPlayable, 10)) << "The level did not start";
    }

    void QuitAndBoot() {
        app->Quit();
        Boot();
    }

    // With a real touch: the test fails if the player could not reach the button.
    void Tap(const Button& button) {
        const auto point = PointerRouter::TapPoint(button);
        ASSERT_TRUE(point) << button.GetObject().name.Text() << " cannot be tapped";
        Tap(*point);
    }

    void Tap(Vec2 pixels) {
        for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
            Input::Send({phase, pixels});
            Step();
        }
    }
};

}  // namespace wardsim
