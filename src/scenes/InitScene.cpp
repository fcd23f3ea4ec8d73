/*
 * Builds the "Init" scene: a loading screen first, then an initialiser set up from startup.json.
 * The initialiser gets its modules one by one, and the last of them takes the service objects as
 * its prefabs. The loading screen reuses the splash's title card and adds a bar, a turning ring
 * and a text, which GameLoadingController holds or fades.
 */
#include "scenes/InitScene.h"

#include "core/ChangeScene.h"
#include "core/GameLoadingController.h"
#include "core/InitModules.h"
#include "interface/ambient/FillBar.h"
#include "interface/ambient/RotateThisObject.h"
#include "platform/base/Assets.h"
#include "scenes/ServiceObjects.h"
#include "scenes/SplashScene.h"
#include "scenes/kit/Kit.h"

namespace wardsim {
namespace {

constexpr int kSystemSortOrder = 900;
// Higher than the system canvas and than the consent window at 950, so the loading screen covers
// both.
constexpr int kLoadingSortOrder = 1000;

// Takes either the text "screen" or a multiple of 30 from 30 to 120: 90 passes, while 75 leaves a
// remainder of 15 and is refused. IsNumber is asked first, so that AsInt is not tried on a text.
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

// The load reports its progress in leaps. In between, a second fill creeps along under the first, led by a glint.
Image& AddLoadingBar(Object& screen) {
    constexpr Vec2 kSize{720, 64};
    constexpr float kGlintTravel = 670;
    Image& progress = Kit::Bar(screen, Kit::At(Kit::kBottom, {0, 380}, kSize), "yellow");
    Object& track = *progress.GetObject().Parent();

    Image& creep = Kit::Sprite(track, Kit::Fill(6), progress.sprite, "yellow");
    creep.fillAmount = 0;
    // FillBar's mask end is a fixed constant, so the rail is shifted to suit this bar. A glint at
    // kMaskEnd.x on the rail lies at 670 / 2 = 335 from the middle of the bar, 25 short of its
    // edge at 360.
    const RectTransform& rail = Kit::Box(creep, Kit::At({kGlintTravel / 2 - FillBar::kMaskEnd.x, 0}, {}), "Rail");
    // Seen from the middle of the bar this is 335 - 670 = -335, the mirror image of the far end.
    const Kit::Place start = Kit::At({FillBar::kMaskEnd.x - kGlintTravel, 0}, Vec2(34));
    creep.GetObject().Add<FillBar>().scissor = Kit::Sprite(rail, start, "shape/circle").GetRect();
    // The creeping fill was added later and would otherwise be drawn over the real progress.
    progress.GetObject().SetAsLastSibling();
    return progress;
}

void BuildLoadingScreen(Object& object) {
    auto& loading = object.Add<GameLoadingController>();
    Kit::ScreenCanvas(object, kLoadingSortOrder);
    loading.fadeGroup = object.Add<CanvasGroup>();
    // Goes in before the bar, the ring and the text, because its full-screen ground would cover
    // them if it came later.
    AddTitleCard(object);

    loading.loadingBar = AddLoadingBar(object);
    Kit::Sprite(object, Kit::At(Kit::kBottom, {0, 160}, Vec2(84)), "shape/dashedRing")
        .GetObject()
        .Add<RotateThisObject>();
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
