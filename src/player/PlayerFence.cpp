/*
 * Lists the fences from their creation to their destruction and runs a player's step past that
 * list, each live fence correcting the end point that the one before it left.
 */
#include "player/PlayerFence.h"

#include <cmath>
#include <vector>

#include "platform/base/PerRun.h"
#include "platform/navigation/TileMask.h"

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
        const Footprint footprint =
            Footprint::OfBox(fence->GetObject(), fence->centre, {fence->size.x, 0, fence->size.y});
        const Vec2 half = footprint.halfSize + radius;
        const auto inside = [&](Vec2 local) { return std::abs(local.x) < half.x && std::abs(local.y) < half.y; };
        Vec2 at = footprint.ToLocal(OnPlan(to));
        if (footprint.IsEmpty() || !inside(at) || inside(footprint.ToLocal(OnPlan(from)))) continue;

        // The smaller depth marks the shortest way out, and the other coordinate stays as it was,
        // which makes him slide along the side. With half 2 by 1 and at (1.5, 0.2) the depths are
        // 0.5 and 0.8, so x becomes 2 and y stays 0.2.
        const Vec2 depth = half - glm::abs(at);
        const int axis = depth.x < depth.y ? 0 : 1;
        at[axis] = std::copysign(half[axis], at[axis]);
        const Vec2 back = footprint.ToPlan(at);
        to = {back.x, to.y, back.y};
    }
    return to;
}

}  // namespace wardsim
