// Plays an effect of assets/particles at its object. It only keeps the times at which it was played and stopped: the
// renderer makes the particles from those, so an effect that is not drawn costs nothing.
#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/LiveList.h"

namespace wardsim {

struct ParticleEffect;

class ParticleSystem final : public Component, public LiveList<ParticleSystem> {
public:
    // An unknown name is reported once, and shows nothing.
    explicit ParticleSystem(Name effect, bool playOnEnable = false);

    bool playOnEnable;

    void Play();   // fires the bursts again, and starts the streams
    void Stop();   // those in the air live on
    void Clear();  // stops, and removes those in the air; deactivating does too
    bool IsPlaying() const;
    bool IsAlive() const;  // playing, or with particles in the air

    // The rest is the renderer's.
    const ParticleEffect* Effect() const { return effect; }
    double PlayedAt() const { return playedAt; }
    double StoppedAt() const { return stoppedAt; }
    uint32_t ClearCount() const { return clearCount; }
    double emittedUntil = -1;

private:
    void OnEnable() override;
    void OnDisable() override;

    const ParticleEffect* effect;
    double playedAt = -1;  // negative when cleared
    double stoppedAt = -1;
    uint32_t clearCount = 0;
};

}  // namespace wardsim
