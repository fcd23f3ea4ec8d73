/*
 * Boots the app through its opening scene and checks the loading screen, the start-up modules and
 * the stored sound settings. Each test begins with Start, which sets the scene list and restarts
 * the app; calling it again within a test plays a second launch on the preferences the first one
 * left.
 */
#include "core/GameLoadingController.h"
#include "core/InitModules.h"
#include "core/SceneLoader.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "scenes/InitScene.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

class InitialiserTest : public AppTest {
protected:
    // "Init" opened directly, with an empty game scene after it.
    void Start() {
        settings.scenes = {InitScene(), {"Game", [](Object&) {}}};
        Restart();
        Step();
    }
};

TEST_F(InitialiserTest, TheLoadingScreenFadesOverTheNextSceneAndASecondVisitCreatesNoModules) {
    Start();
    EXPECT_TRUE(App::GetDevice().keepAwake);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == Name("Game"); }, 1));
    GameLoadingController::MarkAsReadyToHide();
    // Stops 0.1 s before the fade ends, with the screen still there; the next 0.3 s carry it past
    // the end, when its controller must be gone.
    RunFor(GameLoadingController::kFadeDuration - 0.1f);
    EXPECT_EQ(GameLoadingController::Instance().loadingText->GetText(), "Done");
    RunFor(0.3f);
    EXPECT_EQ(GameLoadingController::FindInstance(), nullptr);

    GameLoadingController::LoadGameScene();
    EXPECT_EQ(TakeErrors(), 1);

    // A marker value: if the second visit ran the modules again, the frame rate one could
    // overwrite it.
    App::GetDevice().targetFrameRate = 1;
    Scenes::Load("Init");
    RunFor(2);
    EXPECT_EQ(App::GetDevice().targetFrameRate, 1);
    EXPECT_EQ(Scenes::ActiveName(), Name("Game"));
}

TEST_F(InitialiserTest, BadModuleEntriesAreLoggedAndTheRestStillRun) {
    Start();
    RunFor(2);
    Initialiser& initialiser = Initialiser::Instance();
    App::GetDevice().refreshRate = 90;
    initialiser.initModules.clear();
    // The bad entry comes first in each list, so giving up at it would lose the good one behind
    // it.
    initialiser.AddModule<PrefabInitModule>().prefabs = {{}, {"Good", [](Object&) {}}};
    initialiser.AddModule<ScriptableObjectInitModule>().initObjects = {nullptr, std::make_shared<DataAsset>()};
    initialiser.AddModule<FrameRateInitModule>().setFrameRateAutomatically = true;
    initialiser.AddModule<SceneLoaderInitModule>();
    for (const auto& module : initialiser.initModules) module->CreateComponent(initialiser);

    EXPECT_EQ(TakeErrors(), 3);
    EXPECT_NE(initialiser.GetObject().FindDescendant("Good"), nullptr);
    EXPECT_EQ(App::GetDevice().targetFrameRate, 90);
    SceneLoader::LoadScene("Init");
    EXPECT_TRUE(RunUntil([] { return SceneLoader::CurrentScene() == Name("Init"); }, 1));
}

TEST_F(InitialiserTest, SoundAndVibrationChoicesSurviveARestartUnlessOfTheWrongType) {
    Start();
    // Both choices differ from the defaults, 1 and true, so a setting that was lost would show.
    SoundPlayer::SetVolume(0);
    SoundPlayer::SetVibrationState(false);
    EXPECT_EQ(Preferences::GetString("settings_Vibration"), "False");
    Start();
    EXPECT_EQ(SoundPlayer::GetVolume(), 0);
    EXPECT_FALSE(SoundPlayer::GetVibrationState());
    EXPECT_THROW(PrefsSettings::GetBool(PrefsSettings::Key::Volume), std::logic_error);

    // Each value is stored as the wrong type and would mean "off" if converted. Getting the
    // defaults back shows that it was ignored.
    Preferences::SetString("settings_Volume", "0");
    Preferences::SetInt("settings_Vibration", 0);
    Start();
    EXPECT_EQ(SoundPlayer::GetVolume(), 1);
    EXPECT_TRUE(SoundPlayer::GetVibrationState());
}

}  // namespace
}  // namespace wardsim
