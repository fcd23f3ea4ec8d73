#pragma once

#include <memory>

#include "interface/effects/UIParticleEmitter.h"

namespace wardsim {

class RectTransform;

// Leaves interface particles behind a moving widget.
class UIParticleTrail final : public UIParticleEmitter {
public:
    Ref<RectTransform> targetRect;
    Vec2 normalizedVelocity{0, 1};

    void SetPool(std::shared_ptr<Pool> pool) { particlePool = std::move(pool); }  // trails may share one
    void Init();

private:
    void OnCreate() override { lastSpawnTime = Time::Now(); }
    void Spawn(float timeSpent) override;

    std::shared_ptr<Pool> particlePool;
};

}  // namespace wardsim
