/*
 * Bears, ages and draws the particles of the live systems, all from one shared pool. For each
 * system near enough to the view, the births due since it was last looked at are worked out from
 * its play and stop times. Then the dead are dropped, and the rest are placed by their age alone
 * and drawn as a model or a look. The dropping must come before the placing, which reads the
 * particle's system.
 */
#include "platform/render/Particles.h"

#include "platform/base/Random.h"
#include "platform/render/ModelBatcher.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/ParticleLooks.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace wardsim {
namespace {

constexpr size_t kMostParticles = 1500;
constexpr float kEffectReach = 20;  // an effect further than this out of view bears nothing

struct Particle {
    // Points into the effect, whose emitters must stay where they are while the particle flies.
    const Emitter* emitter;
    Ref<ParticleSystem> system;
    uint32_t clearCount;
    double born;
    float life;
    float scale;  // its object's
    float size;
    float spin;
    float phase;
    // Relative to the object when the emitter follows it, otherwise in the world.
    Vec3 origin;
    Vec3 velocity;
    Color color;
};

struct Air {
    Air() { particles.reserve(kMostParticles); }

    std::vector<Particle> particles;
    Random random;  // of its own, so that drawing changes nothing else in the run

    float Within(Vec2 range) { return random.Range(range.x, range.y); }

    Vec3 Heading(const Emitter& emitter) {
        // An even choice of the cosine, not of the angle, spreads the headings evenly over the
        // cone. A spread of 0 to 60 degrees gives a cosine from 0.5 to 1.
        const float cosine = Within(glm::cos(glm::radians(Vec2(emitter.spread.y, emitter.spread.x))));
        const float around = random.Range(0, 2 * kPi);
        // The other axis is taken when the direction runs close to the first, as their cross
        // product would shrink towards zero.
        const Vec3 u =
            glm::normalize(glm::cross(emitter.direction, std::abs(emitter.direction.x) < 0.9f ? kRight : kUp));
        const Vec3 aside = u * std::cos(around) + glm::cross(emitter.direction, u) * std::sin(around);
        return emitter.direction * cosine + aside * std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    }

    void Bear(ParticleSystem& system, const Emitter& emitter, double time) {
        // At the limit new births are lost, not put off.
        if (particles.size() == kMostParticles) return;
        const Object& object = system.GetObject();
        const float scale = std::abs(object.WorldScale().y);
        const Vec2 disc = random.InsideUnitCircle() * emitter.radius;
        const Vec3 inArea = (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * emitter.area;
        const Vec3 offset = object.Rotation() * (emitter.at + Vec3(disc.x, 0, disc.y) + inArea) * scale;
        particles.push_back({.emitter = &emitter,
                             .system = system,
                             .clearCount = system.ClearCount(),
                             .born = time,
                             .life = Within(emitter.life),
                             .scale = scale,
                             .size = Within(emitter.size) * scale,
                             .spin = Within(emitter.spin),
                             .phase = random.Range(0, 360),
                             .origin = emitter.follow ? offset : object.Position() + offset,
                             .velocity = object.Rotation() * Heading(emitter) * Within(emitter.speed) * scale,
                             .color = random.Pick(emitter.colors)});
    }

    // The births since the system was last looked at.
    void Emit(ParticleSystem& system, const Emitter& emitter) {
        const double start = system.PlayedAt() + emitter.delay;
        // What was born earlier would be dead by now, so a system long out of view catches up only
        // on what may still live.
        const double from = std::max(system.emittedUntil, Time::Now() - emitter.life.y);
        // The small allowance lets a burst due just as the system stops still fire.
        const double until = std::min(Time::Now(), system.StoppedAt() + 1e-5);
        if (start > from && start <= until) {
            for (int i = 0; i < emitter.count; i++) Bear(system, emitter, start);
        }
        if (emitter.rate <= 0) return;
        // Counts the stream's births up to a time, the first at the start itself. At a rate of 10,
        // between 0.05 and 0.25 seconds after the start the count goes from 1 to 3, so numbers 1
        // and 2 are born, at 0.1 and 0.2.
        const auto bornBy = [&](double time) {
            return time < start ? 0 : static_cast<int64_t>((time - start) * emitter.rate) + 1;
        };
        for (int64_t i = bornBy(from); i < bornBy(std::min(until, start + emitter.duration)); i++) {
            Bear(system, emitter, start + static_cast<double>(i) / emitter.rate);
        }
    }
};

PerRun<Air> air;

bool IsGone(const Particle& particle) {
    return Time::Now() - particle.born >= particle.life || !particle.system ||
           particle.system->ClearCount() != particle.clearCount;
}

ParticleSprite Fly(const Particle& particle) {
    const Emitter& emitter = *particle.emitter;
    const auto age = static_cast<float>(Time::Now() - particle.born);
    const float share = age / particle.life;

    // Under drag the velocity tends to the terminal one.
    const float drag = std::max(emitter.drag, 0.01f);
    const float kept = std::exp(-drag * age);
    const Vec3 terminal = kUp * (-emitter.gravity * particle.scale / drag);
    // What the velocity has beyond the terminal one decays, and the last term is its integral.
    // With a drag of 2, after half a second `kept` is 0.37, and a speed of 10 without gravity has
    // carried it 3.2.
    Vec3 position = particle.origin + terminal * age + (particle.velocity - terminal) * ((1 - kept) / drag);
    if (emitter.follow) position += particle.system->Position();
    position.y = std::max(position.y, Renderer::kFloorHeight + 0.15f);

    constexpr float kPopIn = 0.08f;  // seconds
    // Growth is quick at first: at half its life a particle has done 0.75 of it.
    const float swell = 1 - (1 - share) * (1 - share);
    return {.position = position,
            .velocity = Lerp(terminal, particle.velocity, kept),
            .size = particle.size * Lerp(1.0f, emitter.grow, swell) * Clamp01(0.3f + age / kPopIn),
            .presence = emitter.fade > 0 ? Clamp01((1 - share) / emitter.fade) : 1,
            .angle = particle.spin != 0 ? particle.phase + particle.spin * age : 0,
            .phase = particle.phase,
            .color = particle.color};
}

}  // namespace

void AddParticles(DrawList& list, const WorldView& view, ModelBatcher& batcher) {
    for (ParticleSystem* system : ParticleSystem::AllLive()) {
        if (!system->IsAlive() || !view.frustum.Touches({system->Position(), Vec3(kEffectReach)})) continue;
        for (const Emitter& emitter : system->Effect()->emitters) air->Emit(*system, emitter);
        // Set after the loop, since every emitter reads the old value. Systems skipped above keep
        // theirs.
        system->emittedUntil = Time::Now();
    }

    std::erase_if(air->particles, IsGone);
    for (const Particle& particle : air->particles) {
        const ParticleSprite sprite = Fly(particle);
        if (!view.frustum.Touches({sprite.position, Vec3(2 * sprite.size)})) continue;
        if (const auto& model = particle.emitter->model) {
            const Mat4 placement = Placement(sprite.position, sprite.Tumble(), Vec3(sprite.size * sprite.presence));
            batcher.AddLoose(*model, placement, sprite.color);
        } else {
            AddParticleLook(list, view, particle.emitter->look, sprite);
        }
    }
}

}  // namespace wardsim
