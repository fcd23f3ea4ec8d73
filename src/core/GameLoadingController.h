// The loading screen. It outlives "Init", loads the next scene, and fades away over it.
#pragma once

#include <memory>

#include "platform/scene/Singleton.h"

namespace wardsim {

struct SceneLoad;
class CanvasGroup;
class Image;
class Text;

class GameLoadingController : public Singleton<GameLoadingController> {
public:
    static constexpr float kFadeDuration = 0.6f;

    Ref<Text> loadingText;
    Ref<Image> loadingBar;
    Ref<CanvasGroup> fadeGroup;  // holds the images that fade

    static void LoadGameScene(Action onSceneLoaded = {});  // called when the scene is allowed to activate
    static void MarkAsReadyToHide();

private:
    void OnCreate() override;
    void OnUpdate() override;
    Sequence Load(Action onSceneLoaded);
    void FollowTheLoad();

    std::shared_ptr<const SceneLoad> operation;
    bool isReadyToHide = false;
    bool isDisabling = false;
    float disableState = 0;
};

}  // namespace wardsim
