// The kinds of init module. The "Init" scene lists those that the game uses, in their order.
#pragma once

#include <memory>
#include <vector>

#include "core/Initialiser.h"
#include "core/PrefsSettings.h"
#include "platform/scene/Template.h"

namespace wardsim {

struct PrefsInitModule : InitModule {
    PrefsSettings::Values defaults = PrefsSettings::Defaults();

    void CreateComponent(Initialiser& initialiser) override;
};

// After the preferences, from which it takes the volume and the vibration switch.
struct AudioControllerInitModule : InitModule {
    std::vector<Name> music;
    bool playRandomMusic = true;

    void CreateComponent(Initialiser& initialiser) override;
};

struct FrameRateInitModule : InitModule {
    enum class AllowedFrameRates { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

    bool setFrameRateAutomatically = false;  // to the screen's refresh rate
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;

    void CreateComponent(Initialiser& initialiser) override;
};

// Also keeps the initialiser, and all that the modules put on it, across scene loads.
struct TweenInitModule : InitModule {
    int tweensUpdateCount = 300;
    int tweensFixedUpdateCount = 30;
    int tweensLateUpdateCount = 0;

    void CreateComponent(Initialiser& initialiser) override;
};

struct PrefabInitModule : InitModule {
    std::vector<Template> prefabs;

    void CreateComponent(Initialiser& initialiser) override;
};

struct DataAsset {
    virtual ~DataAsset() = default;
    Name name;
};

struct IInitialized {
    virtual ~IInitialized() = default;
    virtual void Init() = 0;
};

struct ScriptableObjectInitModule : InitModule {
    std::vector<std::shared_ptr<DataAsset>> initObjects;  // each also an IInitialized

    void CreateComponent(Initialiser& initialiser) override;
};

struct FloatingMessageInitModule : InitModule {
    Template canvas;  // with a FloatingMessage

    void CreateComponent(Initialiser& initialiser) override;
};

struct SceneLoaderInitModule : InitModule {
    bool loadSceneOnStart = false;
    Name firstScene;

    void CreateComponent(Initialiser& initialiser) override;
};

struct AdsManagerInitModule : InitModule {
    bool isGdprEnabled = true;

    void CreateComponent(Initialiser& initialiser) override;
};

}  // namespace wardsim
