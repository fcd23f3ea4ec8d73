// Small components that show and hide scenery.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wardsim {

class Image;
class Model;
class Zone;

// The hospital building, or the lawn in its place.
class HospitalEnvironmentOnOff : public Component {
public:
    std::vector<Ref<Model>> childMeshRenderers;
    Ref<Object> offGrass;
    std::vector<Ref<Object>> onObjects;

    void Active(bool show);
    void GetObjs();  // fills childMeshRenderers with every model below
};

class EnvironmentDisplay : public Component {
public:
    std::vector<Ref<Object>> unlockEnvironmentObjects;
    std::vector<Ref<Object>> lockEnvironmentObjects;

    void UnlockEnvironment() { Show(true); }
    void LockEnvironment() { Show(false); }

private:
    void Show(bool unlocked);
};

class SetColor : public Component {
public:
    Ref<Image> borderImage;

    void Initialise(const Zone& zone);
};

class ZoneUnlocker : public Component {
public:
    std::vector<Ref<Object>> afterBuyEnableObjects;
    std::vector<Ref<Object>> afterBuyDisableObjects;

    void Initialize();
};

class LobbyCorridorBlocker : public Component {
public:
    std::vector<Ref<Object>> corridorBlockers;
};

// Shows a description while the player stands at a place that a level locks.
class LevelUnlockBar : public Component {
public:
    Ref<Object> descriptionBar;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace wardsim
