// An effect of assets/particles. docs/assets.md gives the meaning of every field.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/ModelData.h"

namespace wardsim {

struct Emitter {
    enum class Look { Puff, Glow, Paper, Star, Sparkle, Plus, Heart, Bolt, Bubble, Streak, Ring };

    Look look = Look::Puff;
    std::shared_ptr<const ModelData> model;  // in place of the look
    int count = 0;
    float delay = 0;
    float rate = 0;
    float duration = 0;  // infinite for a stream that runs until it is stopped

    // Each Vec2 is a range.
    Vec2 life{1};
    Vec2 size{1};
    Vec2 speed{0};
    Vec2 spread{0};
    Vec2 spin{0};
    Vec3 at{0};
    Vec3 area{0};
    float radius = 0;
    Vec3 direction = kUp;
    float gravity = 0;
    float drag = 0;
    float grow = 1;
    float fade = 0.4f;
    std::vector<Color> colors;
    bool follow = false;
};

struct ParticleEffect {
    Name name;
    std::vector<Emitter> emitters;
    float emitTime = 0;  // from Play to the last birth
    float longestLife = 0;

    static const std::vector<ParticleEffect>& All();  // read once for the whole process
    static const ParticleEffect* Find(Name name);
};

}  // namespace wardsim
