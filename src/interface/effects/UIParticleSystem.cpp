/*
 * Fills a pool of particles sized from the settings and launches particles from it at points of
 * the chosen shape. OnCreate builds the pool and gives each burst its first due time, which
 * SpawnBursts then moves forward round by round. Spawn serves a single particle and is told how
 * late it is.
 */
#include "interface/effects/UIParticleSystem.h"

#include "platform/base/Log.h"

namespace wardsim {
namespace {

// Estimates how many particles live at once, with a fifth to spare for steady emission. At
// lifetime 1 and 10 a second that is 12; a burst of 5 with 3 loops every 0.5 s has at most 2
// rounds overlapping and adds 10, making 22.
int PoolSize(const UIParticleSettings& settings) {
    const float lifetime = settings.LongestLifetime();
    float size = std::ceil(lifetime * static_cast<float>(std::max(settings.emissionPerSecond, 0)) * 1.2f);
    for (const UIParticleSettings::Burst& burst : settings.bursts) {
        // The lower bound on the interval keeps an interval of 0 from dividing by zero.
        const float overlapping = std::ceil(lifetime / std::max(burst.interval, Time::kTriggerStep));
        const auto loops = static_cast<float>(burst.loopsCount);
        size += static_cast<float>(burst.count) * (loops < 0 ? overlapping : std::min(loops, overlapping));
    }
    return std::max(static_cast<int>(size), 1);
}

}  // namespace

void UIParticleSystem::OnCreate() {
    const int size = PoolSize(settings);
    Log::Trace("{}", size);
    particlesPool = Pool({.source = settings.uiParticlePrefab, .initialSize = size, .container = GetObject()});
    lastSpawnTime = Time::Now() + settings.startDelay;
    for (const UIParticleSettings::Burst& burst : settings.bursts) {
        burstsData.push_back({.burst = burst, .timeToSpawn = Time::Now() + burst.delay});
    }
}

void UIParticleSystem::OnEnable() {
    if (!settings.playOnAwake) return;
    isPlaying = true;
    disableWhenReady = false;
    lastSpawnTime = Time::Now() + settings.startDelay;
}

void UIParticleSystem::Spawn(float timeSpent) {
    Random& random = Random::Cosmetic();
    Vec2 point(0);
    if (settings.shape == UIParticleSettings::Shape::Circle) {
        point = random.InsideUnitCircle() * settings.circleRadius;
    } else if (settings.shape == UIParticleSettings::Shape::Rect) {
        point = (Vec2{random.Value(), random.Value()} - 0.5f) * settings.rectSize;
    }
    Launch(particlesPool, timeSpent, point, {0, 1});
}

// Fires at most one round of each burst per call. The due time advances by the interval rather
// than restarting from now, so a late frame does not push later rounds back.
void UIParticleSystem::SpawnBursts() {
    for (auto& [burst, counter, timeToSpawn] : burstsData) {
        const bool isOver = burst.loopsCount >= 0 && counter >= burst.loopsCount;
        if (isOver || Time::Now() < timeToSpawn) continue;
        for (int i = 0; i < burst.count; i++) Spawn(static_cast<float>(Time::Now() - timeToSpawn));
        counter++;
        timeToSpawn += burst.interval;
    }
}

}  // namespace wardsim
