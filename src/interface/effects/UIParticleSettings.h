#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Data.h"
#include "platform/base/Random.h"
#include "platform/scene/Template.h"
#include "platform/time/Ease.h"

namespace wardsim {

// What an interface emitter spawns. Lengths are canvas units, angles degrees.
struct UIParticleSettings {
    enum class Shape { Point, Circle, Rect };

    template <class T>
    struct Pair {
        T first{};
        T second = first;

        T Draw() const { return Lerp(first, second, Random::Cosmetic().Value()); }
    };

    struct Burst {
        int count = 0;
        int loopsCount = 1;  // negative is endless, 0 is off
        float interval = 0;
        float delay = 0;
    };

    struct GradientKey {
        float time;
        Color color;
    };

    static UIParticleSettings Read(const Data& data);  // all but the template

    Template uiParticlePrefab;  // an Image with a UIParticle
    Name sprite;
    bool playOnAwake = true;
    float startDelay = 0;
    Pair<float> startSize{50};
    Pair<Color> startDuoColor;
    float gravityModifier = 0;

    Shape shape = Shape::Point;
    float circleRadius = 0;
    Vec2 rectSize{0};
    float spherizeDirection = 0;  // how far the direction turns outward, 0 to 1

    Pair<float> lifetime{1};
    int emissionPerSecond = 0;
    std::vector<Burst> bursts;

    Pair<float> angle;
    Pair<float> speed;
    bool speed3d = false;  // speed3dValues in place of angle and speed
    Pair<Vec2> speed3dValues;

    Curve scaleCurve;
    Pair<float> angularSpeed;                            // zero for no spin
    std::vector<GradientKey> colorOverLifetimeGradient;  // empty for no tint

    Color TintAt(float time) const;
    float LongestLifetime() const { return std::max(lifetime.first, lifetime.second); }
};

}  // namespace wardsim
