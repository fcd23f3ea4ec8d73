/*
 * Each late update ticks the live particles, drops the finished ones and then launches new ones
 * through the subclass's Spawn and SpawnBursts. Ticking first means a new particle isn't advanced
 * twice in one frame.
 */
#include "interface/effects/UIParticleEmitter.h"

#include "interface/effects/UIParticle.h"
#include "platform/scene/Pool.h"

namespace wardsim {

void UIParticleEmitter::Launch(Pool& pool, float timeSpent, Vec2 spawnPoint, Vec2 direction) {
    auto& particle = pool.Take().Get<UIParticle>();
    particle.Init(settings, timeSpent, spawnPoint, direction);
    particles.emplace_back(particle);
}

void UIParticleEmitter::OnLateUpdate() {
    std::erase_if(particles, [this](UIParticle* particle) {
        if (particle && !particle->Tick(settings)) return false;
        if (particle) particle->SetActive(false);
        return true;
    });
    if (particles.empty() && disableWhenReady) {
        SetActive(false);
        return;
    }
    if (!isPlaying) {
        // Holds the clock at the present while stopped, so that resuming owes no backlog.
        lastSpawnTime = Time::Now();
        return;
    }

    // Also keeps zero out of the division.
    if (settings.emissionPerSecond >= 1) {
        // After a long time hidden, particles that would be dead already are not made up for.
        lastSpawnTime = std::max(lastSpawnTime, Time::Now() - settings.LongestLifetime() - 1);
        const double spawnRate = 1.0 / settings.emissionPerSecond;
        // At 50 a second, 0.05 s owes two particles, aged 0.03 and 0.01 s; the leftover 0.01 s
        // carries over.
        while (Time::Now() - lastSpawnTime >= spawnRate) {
            lastSpawnTime += spawnRate;
            Spawn(static_cast<float>(Time::Now() - lastSpawnTime));
        }
    }
    SpawnBursts();
}

}  // namespace wardsim
