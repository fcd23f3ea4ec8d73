/*
 * Changes scenes behind a fading panel: LoadScene fades it in and loads once it is opaque, and the
 * loaded event fades it out and hides it. Initialise must run first, as it creates the panel.
 */
#include "core/SceneLoader.h"

#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace wardsim {
namespace {
constexpr float kFadeTime = 0.3f;
}

void SceneLoader::Initialise(Canvas& systemCanvas) {
    BecomeInstance();
    fadePanel = systemCanvas.GetObject().AddChild("Fade").Add<Image>();
    fadePanel->sprite = "panel/solid";
    fadePanel->color = kClear;
    fadePanel->SetActive(false);

    Scenes::OnLoaded().Add(*this, [this](Name, Scenes::Mode mode) {
        // Leaves the panel alone for added scenes, and for loads that did not start behind a full
        // fade.
        if (mode != Scenes::Mode::Replace || fadePanel->color.a < 1) return;
        TweenService::Fade(*fadePanel, 0, kFadeTime).SetUnscaled().OnComplete([this] { fadePanel->SetActive(false); });
    });
}

void SceneLoader::LoadScene(Name scene) {
    Image& panel = *Instance().fadePanel;
    panel.SetActive(true);
    TweenService::Fade(panel, 1, kFadeTime).SetUnscaled().OnComplete([scene] { Scenes::Load(scene); });
}

Name SceneLoader::CurrentScene() { return Scenes::ActiveName(); }

}  // namespace wardsim
