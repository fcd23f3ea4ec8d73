#pragma once

#include "interface/effects/UIParticleEmitter.h"
#include "platform/scene/Pool.h"

namespace wardsim {

// Emits interface particles from a shape about its widget, steadily and in bursts.
class UIParticleSystem final : public UIParticleEmitter {
private:
    struct BurstData {
        UIParticleSettings::Burst burst;
        int counter = 0;
        double timeToSpawn = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void Spawn(float timeSpent) override;
    void SpawnBursts() override;

    Pool particlesPool;
    std::vector<BurstData> burstsData;
};

}  // namespace wardsim
