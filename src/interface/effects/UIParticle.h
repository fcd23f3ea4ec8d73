#pragma once

#include "interface/effects/UIParticleSettings.h"
#include "platform/scene/Component.h"

namespace wardsim {

class Image;
class RectTransform;

class UIParticle final : public Component {
public:
    Ref<Image> image;
    Ref<RectTransform> rect;

    // Starts it as if `timeSpent` seconds had passed. The settings are its emitter's, and are passed to every Tick.
    void Init(const UIParticleSettings& settings, float timeSpent, Vec2 spawnPoint, Vec2 normalizedVelocity);
    bool Tick(const UIParticleSettings& settings);  // true once its life is over

private:
    void Show(const UIParticleSettings& settings, float time) const;

    double spawnTime = 0;
    float lifetime = 0;
    Color startColor;
    float startSize = 0;
    Vec2 velocity{0};
    float angle = 0;
    float angularVelocity = 0;
};

}  // namespace wardsim
