#include "player/PlayerFence.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/PerRun.h"

namespace wardsim {
namespace {

PerRun<std::vector<PlayerFence*>> fences;

}  // namespace

PlayerFence& PlayerFence::AddTo(Object& object, Vec2 size, Vec3 centre) {
    auto& fence = object.Add<PlayerFence>();
    fence.size = size;
    fence.centre = centre;
    return fence;
}

void PlayerFence::OnCreate() { fences->push_back(this); }
void PlayerFence::OnDestroy() { std::erase(*fences, this); }

// A step that starts inside, as when a booth is built round the player, is let go, so that he can always walk out.
Vec3 PlayerFence::KeepOut(Vec3 from, Vec3 to, float radius) {
    for (const PlayerFence* fence : *fences) {
        if (!fence->IsLive()) continue;
        const Object& object = fence->GetObject();
        const Vec3 scale = object.WorldScale();
        if (std::min(scale.x, scale.z) < 1e-3f) continue;
        const Vec2 half = fence->size * 0.5f * Vec2(scale.x, scale.z) + radius;
        const auto local = [&](Vec3 point) { return OnPlan(object.ToLocal(point) - fence->centre) * OnPlan(scale); };
        const auto inside = [&](Vec2 point) { return std::abs(point.x) < half.x && std::abs(point.y) < half.y; };
        Vec2 at = local(to);
        if (!inside(at) || inside(local(from))) continue;

        const Vec2 depth = half - glm::abs(at);
        const int axis = depth.x < depth.y ? 0 : 1;
        at[axis] = std::copysign(half[axis], at[axis]);
        const Vec3 back = fence->centre + Vec3(at.x / scale.x, 0, at.y / scale.z);
        to = Vec3(object.ToWorld(back).x, to.y, object.ToWorld(back).z);
    }
    return to;
}

}  // namespace wardsim
