/*
 * Draws a particle's random values once in Init, then moves, spins and restyles it on each Tick
 * until its lifetime is over.
 */
#include "interface/effects/UIParticle.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace wardsim {

void UIParticle::Init(const UIParticleSettings& settings, float timeSpent, Vec2 spawnPoint, Vec2 normalizedVelocity) {
    // Backdating the birth makes the particle die on time although it was launched late.
    spawnTime = Time::Now() - timeSpent;
    lifetime = settings.lifetime.Draw();

    if (settings.speed3d) {
        velocity = settings.speed3dValues.Draw();
    } else {
        const float turn = glm::radians(settings.angle.Draw());
        // The direction turned a quarter anticlockwise; with it, (1, 0) and an angle of 90 degrees
        // give (0, 1).
        const Vec2 left(-normalizedVelocity.y, normalizedVelocity.x);
        velocity = (normalizedVelocity * std::cos(turn) + left * std::sin(turn)) * settings.speed.Draw();
    }
    // A spawn point at the centre has no outward direction to normalise, so it keeps its velocity.
    // Elsewhere 0 keeps the heading and 1 points it straight away from the centre.
    if (LengthSquared(spawnPoint) >= 1e-10f) {
        velocity = Lerp(Normalised(velocity), Normalised(spawnPoint), Clamp01(settings.spherizeDirection)) *
                   glm::length(velocity);
    }

    startColor = settings.startDuoColor.Draw();
    startSize = settings.startSize.Draw();
    angularVelocity = settings.angularSpeed.Draw();
    image->sprite = settings.sprite;
    rect->SetAnchoredPosition(spawnPoint + velocity * timeSpent);
    Show(settings, 0);
}

bool UIParticle::Tick(const UIParticleSettings& settings) {
    const auto age = static_cast<float>(Time::Now() - spawnTime);
    // Returning here also keeps a zero lifetime from reaching the division below.
    if (age >= lifetime) return true;

    velocity.y -= settings.gravityModifier * Time::Delta();
    rect->SetAnchoredPosition(rect->AnchoredPosition() + velocity * Time::Delta());
    angle += angularVelocity * Time::Delta();
    GetObject().SetLocalEuler({0, 0, angle});
    Show(settings, age / lifetime);
    return false;
}

void UIParticle::Show(const UIParticleSettings& settings, float time) const {
    rect->sizeDelta = Vec2(startSize * settings.scaleCurve.Evaluate(time));
    image->color = startColor * settings.TintAt(time);
}

}  // namespace wardsim
