/*
 * Reduces a collider to a core with a radius around it, so that contacts, cloth and rays at round
 * shapes share one nearest-point routine. The core of a sphere is its centre, that of a capsule is
 * an upright segment, and a box is all core. The constructor measures these in world space once,
 * and the volume does not follow its collider afterwards.
 */
#include "platform/physics/Volume.h"

#include <limits>

#include "platform/physics/Collider.h"

namespace wardsim {

Volume::Volume(const Collider& collider)
    : centre(collider.WorldCentre()), isBox(collider.shape == Collider::Shape::Box) {
    const Object& object = collider.GetObject();
    if (isBox) {
        halfSize = glm::abs(collider.size * object.WorldScale()) * 0.5f;
        for (int i = 0; i < 3; i++) {
            axes[i] = object.Rotation() * axes[i];
            // The half extent on the floor plan: a half size of 1 by 1, turned by 45 degrees,
            // reaches 0.71 + 0.71 = 1.41.
            reach += glm::abs(OnPlan(axes[i])) * halfSize[i];
        }
        return;
    }
    radius = collider.WorldRadius();
    reach = Vec2(radius);
    if (collider.shape == Collider::Shape::Capsule) {
        // The height includes the caps, so 6 with radius 1 leaves a half segment of 2. A capsule
        // no taller than it is wide becomes a sphere.
        halfSize.y = std::max(0.0f, std::abs(collider.height * object.WorldScale().y) * 0.5f - radius);
    }
}

Vec3 Volume::NearestCorePoint(Vec3 point) const {
    if (!isBox) return {centre.x, std::clamp(point.y, centre.y - halfSize.y, centre.y + halfSize.y), centre.z};
    Vec3 nearest = centre;
    for (int i = 0; i < 3; i++) {
        nearest += axes[i] * std::clamp(glm::dot(point - centre, axes[i]), -halfSize[i], halfSize[i]);
    }
    return nearest;
}

// There and back between the two cores is exact for upright shapes, and close for a tilted box.
bool Volume::Touches(const Volume& capsule, Vec3 capsuleOffset) const {
    // The offset treats the capsule as if it stood elsewhere, which lets a sweep look back along
    // its path.
    const Vec3 mine = NearestCorePoint(capsule.NearestCorePoint(centre - capsuleOffset) + capsuleOffset);
    const Vec3 theirs = capsule.NearestCorePoint(mine - capsuleOffset) + capsuleOffset;
    const float range = radius + capsule.radius;
    return LengthSquared(mine - theirs) <= range * range + 1e-6f;
}

std::optional<float> Volume::Cast(const Ray& ray) const {
    if (!isBox) {
        // The sphere of the axis that the ray passes closest to.
        const Vec2 heading = OnPlan(ray.direction);
        // A vertical ray gives 0 here, so the axis is then measured at the height of the ray's
        // origin.
        const float along = glm::dot(OnPlan(centre - ray.origin), heading) / std::max(LengthSquared(heading), 1e-8f);
        const Vec3 toSphere = NearestCorePoint(ray.origin + ray.direction * along) - ray.origin;
        const float middle = glm::dot(toSphere, ray.direction);
        // With radius 1 and a centre 5 ahead and 0.6 aside, the half chord is 0.8 and the hit is
        // at 4.2.
        const float halfChordSquared = radius * radius - LengthSquared(toSphere - ray.direction * middle);
        if (halfChordSquared <= 0) return {};
        const float distance = middle - std::sqrt(halfChordSquared);
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
    // The ray is in the box from its last entry between two opposite faces to its first exit. An
    // origin inside makes the entry negative, which is no hit.
    float enter = std::numeric_limits<float>::lowest(), leave = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; i++) {
        const float offset = glm::dot(centre - ray.origin, axes[i]);
        const float rate = glm::dot(ray.direction, axes[i]);
        if (std::abs(rate) < 1e-8f) {
            if (std::abs(offset) > halfSize[i]) return {};
            continue;
        }
        const float slab = halfSize[i] / std::abs(rate);
        enter = std::max(enter, offset / rate - slab);
        leave = std::min(leave, offset / rate + slab);
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace wardsim
