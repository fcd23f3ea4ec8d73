/*
 * Plays pooled particle effects by the hash of their name and hands out handles to them. Activate
 * takes an object from the pool under that hash, starts it and lists it in activeParticles with no
 * end time; a handle then changes the object, or the end time in its entry. Sweep visits the list
 * every few frames, stops effects whose time is up and retires those that have finished.
 * Initialise must come first, as it sets the instance that holds both pools and list, and starts
 * the sweep.
 */
#include "core/ParticlesController.h"

#include <limits>

#include "platform/base/Log.h"
#include "platform/render/ParticleSystem.h"

namespace wardsim {
namespace {
constexpr int kFramesBetweenSweeps = 5;
constexpr double kNever = std::numeric_limits<double>::infinity();
}  // namespace

ParticleCase::ParticleCase(ParticleSystem& system) : particleSystem(system), life(system) {}

// False as soon as Sweep has switched the object off. The life is tested first, because the object
// can be asked only while it exists.
ParticleCase::operator bool() const { return life && particleSystem->GetObject().IsActiveSelf(); }

ParticleCase ParticleCase::SetPosition(Vec3 position) const {
    if (*this) particleSystem->GetObject().SetPosition(position);
    return *this;
}

ParticleCase ParticleCase::SetScale(Vec3 scale) const {
    if (*this) particleSystem->GetObject().SetLocalScale(scale);
    return *this;
}

ParticleCase ParticleCase::SetRotation(Quat rotation) const {
    if (*this) particleSystem->GetObject().SetLocalRotation(rotation);
    return *this;
}

ParticleCase ParticleCase::SetTarget(Object& parent, Vec3 localPosition) const {
    if (*this) {
        particleSystem->GetObject().SetParent(&parent);
        particleSystem->GetObject().SetLocalPosition(localPosition);
    }
    return *this;
}

ParticleCase ParticleCase::SetDuration(float seconds) const {
    // Counts from this call and not from the start of the effect: 2 seconds set at time 10 give
    // 12, and the first sweep after 12 stops the system.
    if (auto* playing = ParticlesController::Find(*this)) playing->disableTime = Time::Now() + seconds;
    return *this;
}

void ParticleCase::ForceDisable() const {
    // Minus infinity lies before every time, so the next sweep stops the effect whatever duration
    // was set.
    if (auto* playing = ParticlesController::Find(*this)) playing->disableTime = -kNever;
}

bool ParticleCase::IsForceDisabledRequired() const {
    const auto* playing = ParticlesController::Find(*this);
    return playing && Time::Now() > playing->disableTime;
}

ParticleCase Particle::Activate() const { return ParticlesController::Activate(StableStringHash(particleName)); }

void ParticlesController::Initialise() {
    BecomeInstance();
    for (const Particle& particle : particles) RegisterParticle(particle);
    Start(Sweep());
}

int32_t ParticlesController::RegisterParticle(const Particle& particle) {
    const int32_t hash = GetHash(particle.particleName);
    // The key is the hash, and try_emplace leaves an existing pool untouched, so the prefab
    // registered first stays in use.
    if (!Instance().registeredParticles.try_emplace(hash, Pool::Settings{.source = particle.particlePrefab}).second) {
        Log::Error("[Particle Controller]: Particle with name {} already register!", particle.particleName);
        return -1;
    }
    return hash;
}

ParticleCase ParticlesController::PlayParticle(std::string_view name) {
    const ParticleCase effect = Activate(GetHash(name));
    if (!effect) Log::Error("[Particles System]: Particle with type {} is missing!", name);
    return effect;
}

ParticleCase ParticlesController::PlayParticle(int32_t hash) {
    const ParticleCase effect = Activate(hash);
    if (!effect) Log::Error("[Particles System]: Particle with hash {} is missing!", hash);
    return effect;
}

ParticleCase ParticlesController::Activate(int32_t hash) {
    ParticlesController& self = Instance();
    const auto found = self.registeredParticles.find(hash);
    if (found == self.registeredParticles.end()) return {};

    auto& system = found->second.Take().Get<ParticleSystem>();
    system.Play();
    // The time never exceeds infinity, so an effect without a duration plays until it ends by
    // itself.
    return self.activeParticles.emplace_back(Playing{ParticleCase(system), kNever}).effect;
}

ParticlesController::Playing* ParticlesController::Find(const ParticleCase& effect) {
    if (!effect) return nullptr;
    for (Playing& playing : Instance().activeParticles) {
        // Handles are copies, so they are matched by the system they refer to. The pointer
        // returned holds only until the list next grows or is swept.
        if (playing.effect && playing.effect.particleSystem.Get() == effect.particleSystem.Get()) return &playing;
    }
    return nullptr;
}

Sequence ParticlesController::Sweep() {
    const auto retire = [](const Playing& playing) {
        if (!playing.effect) return true;  // destroyed with the object it was following
        ParticleSystem& system = *playing.effect.particleSystem;
        // Stopping does not retire the effect. Its entry stays until the system is no longer
        // alive, which can take several more sweeps.
        if (Time::Now() > playing.disableTime && system.IsPlaying()) system.Stop();
        if (system.IsAlive()) return false;
        // Detached from the object it followed, which could otherwise take it along when
        // destroyed.
        system.GetObject().SetParent(nullptr);
        system.SetActive(false);
        return true;
    };
    while (true) {
        for (int frame = 0; frame < kFramesBetweenSweeps; frame++) co_await NextFrame();
        std::erase_if(activeParticles, retire);
    }
}

}  // namespace wardsim
