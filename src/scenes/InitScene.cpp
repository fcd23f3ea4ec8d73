#include "scenes/InitScene.h"

#include "core/ChangeScene.h"
#include "core/GameLoadingController.h"
#include "core/InitModules.h"
#include "platform/base/Assets.h"
#include "scenes/ServiceObjects.h"
#include "scenes/SplashScene.h"
#include "scenes/kit/Kit.h"

namespace wardsim {
namespace {

constexpr int kSystemSortOrder = 900;
constexpr int kLoadingSortOrder = 1000;

void SetUpFrameRate(FrameRateInitModule& module, const Data& rate) {
    module.setFrameRateAutomatically = rate.IsText() && rate.AsText() == "screen";
    if (module.setFrameRateAutomatically) return;
    rate.Expect(rate.IsNumber() && rate.AsInt(30, 120) % 30 == 0, "30, 60, 90, 120 or \"screen\"");
    module.defaultFrameRate = FrameRateInitModule::AllowedFrameRates{rate.AsInt()};
}

void BuildInitialiser(Object& object, const Data& startup) {
    startup.AllowOnly({"frameRate", "music", "playRandomMusic", "offerPrivacyChoice"});
    auto& initialiser = object.Add<Initialiser>();
    initialiser.systemCanvas = Kit::ScreenCanvas(object.AddChild("System canvas"), kSystemSortOrder);

    initialiser.AddModule<TweenInitModule>();
    initialiser.AddModule<PrefsInitModule>();
    SetUpFrameRate(initialiser.AddModule<FrameRateInitModule>(), startup["frameRate"]);

    auto& audio = initialiser.AddModule<AudioControllerInitModule>();
    for (const Data& track : startup["music"].Items()) audio.music.push_back(track.AsName());
    audio.playRandomMusic = startup["playRandomMusic"].AsBool();

    initialiser.AddModule<AdsManagerInitModule>().isGdprEnabled = startup["offerPrivacyChoice"].AsBool();
    initialiser.AddModule<PrefabInitModule>().prefabs = ServiceObjects();
}

void BuildLoadingScreen(Object& object) {
    auto& loading = object.Add<GameLoadingController>();
    Kit::ScreenCanvas(object, kLoadingSortOrder);
    loading.fadeGroup = object.Add<CanvasGroup>();
    AddTitleCard(object);

    loading.loadingBar = Kit::Bar(object, Kit::At(Kit::kBottom, {0, 380}, {720, 64}), "yellow");
    loading.loadingBar->fillAmount = 0;
    loading.loadingText = Kit::Title(object, Kit::At(Kit::kBottom, {0, 270}, {720, 100}), "Loading...", 60);
}

}  // namespace

Template InitScene() {
    return {ChangeScene::kInitScene, [](Object& scene) {
                BuildLoadingScreen(scene.AddChild("Loading screen"));
                BuildInitialiser(scene.AddChild("Initialiser"), Assets::Load("startup.json"));
            }};
}

}  // namespace wardsim
