#pragma once

#include <vector>

#include "interface/effects/UIParticleSettings.h"
#include "platform/scene/Component.h"

namespace wardsim {

class Pool;
class UIParticle;

// What the two interface emitters share: the live particles, and the clock of the steady emission.
class UIParticleEmitter : public Component {
public:
    UIParticleSettings settings;
    bool isPlaying = false;
    bool disableWhenReady = false;  // deactivates once the last particle is gone

    size_t ParticleCount() const { return particles.size(); }

protected:
    void Launch(Pool& pool, float timeSpent, Vec2 spawnPoint, Vec2 direction);

    double lastSpawnTime = 0;

private:
    void OnLateUpdate() final;
    virtual void Spawn(float timeSpent) = 0;
    virtual void SpawnBursts() {}

    std::vector<Ref<UIParticle>> particles;
};

}  // namespace wardsim
