/*
 * Carries out the start-up steps, one CreateComponent for each kind of module. Some pass their
 * settings on to a service, while others create objects under the initialiser or add a component
 * to it. Entries that cannot be used are logged and passed over, so one bad entry does not stop
 * those after it.
 */
#include "core/InitModules.h"

#include "core/FloatingMessage.h"
#include "core/SceneLoader.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/host/App.h"
#include "platform/time/TweenService.h"
#include "services/AdsManager.h"

namespace wardsim {

void PrefsInitModule::CreateComponent(Initialiser& /*initialiser*/) { PrefsSettings::Init(defaults); }

void AudioControllerInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    using Key = PrefsSettings::Key;
    // The sound player starts from the stored settings, with a stored volume of 1.4 taken as 1,
    // and gets two callbacks through which it can write changes back to PrefsSettings.
    SoundPlayer::Initialise({
        .music = music,
        .volume = Clamp01(PrefsSettings::GetFloat(Key::Volume)),
        .vibration = PrefsSettings::GetBool(Key::Vibration),
        .storeVolume = [](float volume) { PrefsSettings::SetFloat(Key::Volume, volume); },
        .storeVibration = [](bool on) { PrefsSettings::SetBool(Key::Vibration, on); },
    });
    if (playRandomMusic) SoundPlayer::PlayRandomMusic();
}

void FrameRateInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    Device& device = App::GetDevice();
    // The enum's values are the rates themselves, so Rate60 casts to 60. The automatic choice is
    // not bound to those four.
    device.targetFrameRate = setFrameRateAutomatically ? device.refreshRate : static_cast<int>(defaultFrameRate);
}

void TweenInitModule::CreateComponent(Initialiser& initialiser) {
    // One reservation covers the three counts: 300 + 30 + 0 = 330 with the defaults.
    TweenService::Reserve(tweensUpdateCount + tweensFixedUpdateCount + tweensLateUpdateCount);
    initialiser.GetObject().KeepAcrossLoads();
}

void PrefabInitModule::CreateComponent(Initialiser& initialiser) {
    for (const Template& prefab : prefabs) {
        if (prefab) {
            prefab.Instantiate(&initialiser.GetObject());
        } else {
            Log::Error("[Initialiser]: Custom prefab can't be null!");
        }
    }
}

void ScriptableObjectInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    for (const auto& asset : initObjects) {
        // DataAsset and IInitialized are unrelated types, so the dynamic_cast looks across the
        // object's actual class and gives null for an asset that does not implement the interface.
        if (!asset) {
            Log::Error("[Initialiser]: Scriptable object can't be null!");
        } else if (auto* initialised = dynamic_cast<IInitialized*>(asset.get())) {
            initialised->Init();
        } else {
            Log::Error("[Initialiser]: Object {} should implement IInitialized interface!", asset->name.Text());
        }
    }
}

void FloatingMessageInitModule::CreateComponent(Initialiser& initialiser) {
    Object& object = canvas.Instantiate(&initialiser.GetObject());
    object.ResetLocal();
    object.Get<FloatingMessage>().Initialise();
}

void SceneLoaderInitModule::CreateComponent(Initialiser& initialiser) {
    // With a loader already there, the return also skips the load of the first scene.
    if (SceneLoader::FindInstance()) {
        Log::Warning("[SceneLoader]: Module already exists!");
        return;
    }
    // The canvas is dereferenced here, so the initialiser must have its systemCanvas set. The
    // loader is initialised before it is asked for the first scene.
    initialiser.GetObject().Add<SceneLoader>().Initialise(*initialiser.systemCanvas);
    if (loadSceneOnStart && firstScene) SceneLoader::LoadScene(firstScene);
}

void AdsManagerInitModule::CreateComponent(Initialiser& /*initialiser*/) { AdsManager::Initialise(isGdprEnabled); }

}  // namespace wardsim
