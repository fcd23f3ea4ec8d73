// Named particle effects, played from pools:  ParticlesController::PlayParticle("Table Confetti").SetPosition(point);
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/StableStringHash.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Singleton.h"

namespace wardsim {

class ParticleSystem;

// A playing effect. Once it has ended, or if it never started, it is false and its operations do nothing.
class ParticleCase {
public:
    ParticleCase() = default;
    explicit ParticleCase(ParticleSystem& system);

    explicit operator bool() const;
    ParticleCase SetPosition(Vec3 position) const;
    ParticleCase SetScale(Vec3 scale) const;
    ParticleCase SetRotation(Quat rotation) const;
    ParticleCase SetDuration(float seconds) const;
    ParticleCase SetTarget(Object& parent, Vec3 localPosition) const;
    void ForceDisable() const;
    bool IsForceDisabledRequired() const;

private:
    friend class ParticlesController;

    Ref<ParticleSystem> particleSystem;
    Lifetime life;
};

struct Particle {
    std::string particleName;
    Template particlePrefab;  // with a ParticleSystem

    ParticleCase Activate() const;  // if it is registered
};

class ParticlesController : public Singleton<ParticlesController> {
public:
    std::vector<Particle> particles;

    void Initialise();

    static int32_t RegisterParticle(const Particle& particle);  // its hash, or -1 for a name that is taken
    static ParticleCase PlayParticle(std::string_view name);
    static ParticleCase PlayParticle(int32_t hash);
    static int32_t GetHash(std::string_view name) { return StableStringHash(name); }
    static size_t ActiveCount() { return Instance().activeParticles.size(); }

private:
    friend class ParticleCase;
    friend struct Particle;

    struct Playing {
        ParticleCase effect;
        double disableTime;
    };

    static ParticleCase Activate(int32_t hash);
    static Playing* Find(const ParticleCase& effect);
    Sequence Sweep();

    std::map<int32_t, Pool> registeredParticles;
    std::vector<Playing> activeParticles;
};

}  // namespace wardsim
