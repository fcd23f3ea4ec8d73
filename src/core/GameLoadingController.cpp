#include "core/GameLoadingController.h"

#include "platform/base/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace wardsim {
namespace {
constexpr float kPollInterval = 0.1f;
}  // namespace

// The scene that it will load is made from its first frame, so that little or nothing is left when the load is asked.
void GameLoadingController::OnCreate() {
    BecomeInstance();
    GetObject().KeepAcrossLoads();
    operation = Scenes::MakeAhead(Scenes::ActiveIndex() + 1);
}

void GameLoadingController::LoadGameScene(Action onSceneLoaded) {
    if (GameLoadingController* controller = FindInstance()) {
        controller->Start(controller->Load(std::move(onSceneLoaded)));
    } else {
        Log::Error("[Loading]: Loading controller is missing!");
    }
}

void GameLoadingController::MarkAsReadyToHide() {
    if (FindInstance()) Instance().isReadyToHide = true;
}

Sequence GameLoadingController::Load(Action onSceneLoaded) {
    isReadyToHide = false;
    const int sceneIndex = Scenes::ActiveIndex() + 1;
    Time::SetScale(1);
    co_await NextFrame();

    // The first poll comes at once: a load that is ready is let through without waiting for the next.
    const auto load = Scenes::LoadAsync(sceneIndex);
    operation = load;
    load->allowActivation = false;
    while (!operation->isDone) {
        if (operation->progress >= SceneLoad::kReadyProgress) {
            load->allowActivation = true;
            std::exchange(onSceneLoaded, nullptr)();
            co_await NextFrame();
            isDisabling = true;
            disableState = 0;
            Time::SetScale(1);
            if (operation->isDone) break;
        }
        co_await Seconds(kPollInterval);
    }

    while (!isReadyToHide) co_await NextFrame();
    loadingText->SetText("Done");
}

// The scene is made a few pieces a frame, and each picture shows how much: the last tenth is its activation.
void GameLoadingController::FollowTheLoad() {
    if (operation) loadingBar->fillAmount = std::max(loadingBar->fillAmount, operation->progress);
}

void GameLoadingController::OnUpdate() {
    FollowTheLoad();
    if (!isDisabling) return;
    disableState += Time::UnscaledDelta() / kFadeDuration;  // the back key may have stopped the game already
    fadeGroup->alpha = 1 - Clamp01(disableState);
    if (disableState < 1) return;
    SetActive(false);
    GetObject().Destroy();
}

}  // namespace wardsim
