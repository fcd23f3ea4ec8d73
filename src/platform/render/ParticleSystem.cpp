/*
 * Turns play, stop and clear into times and a counter, from which the renderer works out what to
 * show.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/base/UnknownAssets.h"
#include "platform/render/ParticleEffect.h"

namespace wardsim {

ParticleSystem::ParticleSystem(Name effect, bool playOnEnable)
    : playOnEnable(playOnEnable), effect(ParticleEffect::Find(effect)) {
    if (!this->effect) UnknownAssets::Report("particle effect", effect);
}

void ParticleSystem::Play() {
    if (!effect || !IsLive()) return;
    playedAt = Time::Now();
    stoppedAt = playedAt + effect->emitTime;
    // Lies before any start, even one at time 0, so all births of this play are still due.
    emittedUntil = -1;
}

void ParticleSystem::Stop() { stoppedAt = std::min(stoppedAt, Time::Now()); }

void ParticleSystem::Clear() {
    playedAt = stoppedAt = -1;
    // Particles keep the count from their birth, and those with an older one are dropped at the
    // next drawing.
    clearCount++;
}

bool ParticleSystem::IsPlaying() const { return playedAt >= 0 && Time::Now() < stoppedAt; }

bool ParticleSystem::IsAlive() const { return playedAt >= 0 && Time::Now() < stoppedAt + effect->longestLife; }

void ParticleSystem::OnEnable() {
    JoinLiveList();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    LeaveLiveList();
    Clear();
}

}  // namespace wardsim
