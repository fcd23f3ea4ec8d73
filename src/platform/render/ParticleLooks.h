// The few triangles of each kind of particle. They are coloured at the corners, and need no texture.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/ParticleEffect.h"

namespace wardsim {

struct ParticleSprite {
    Vec3 position;
    Vec3 velocity;
    float size;
    float presence;  // falls from 1 to 0 at the end of its life
    float angle;
    float phase;
    Color color;

    Quat Tumble() const { return Euler(angle, phase, angle * 0.6f); }
};

void AddParticleLook(DrawList& list, const WorldView& view, Emitter::Look look, const ParticleSprite& sprite);

}  // namespace wardsim
