/*
 * Launches trail particles from the target widget's current anchored position, and launches
 * nothing while no pool is set.
 */
#include "interface/effects/UIParticleTrail.h"

#include "platform/ui/RectTransform.h"

namespace wardsim {

void UIParticleTrail::Init() {
    disableWhenReady = false;
    lastSpawnTime = Time::Now();
}

void UIParticleTrail::Spawn(float timeSpent) {
    if (particlePool) Launch(*particlePool, timeSpent, targetRect->AnchoredPosition(), normalizedVelocity);
}

}  // namespace wardsim
