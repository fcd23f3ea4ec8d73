#include "platform/navigation/Crowd.h"

#include "platform/base/PerRun.h"

namespace wardsim {
namespace {

constexpr int kSpareReplansPerFrame = 4;
constexpr float kLookInterval = 0.08f;
constexpr float kForesight = 0.45f;  // seconds
constexpr float kFurthestLook = 8;
constexpr float kBerth = 0.5f;  // left between two who pass
constexpr float kSteepestSidestep = 1.1f;
constexpr float kKeepRight = 0.05f;  // someone dead ahead counts as being on the left
constexpr float kFollowingSpeedShare = 0.75f;

PerRun<Crowd> crowd;

}  // namespace

Crowd& Crowd::Current() { return *crowd; }

void Crowd::Step(float dt) {
    figures.clear();
    grid.Clear();
    int spareReplans = kSpareReplansPerFrame;
    for (Walker* walker : walkers) {
        const NavMeshAgent& agent = walker->agent;
        if (!agent.GetObject().IsActive()) continue;
        if (agent.IsLive()) {
            walker->FollowMesh(spareReplans);
            if (walker->isPlaced) walker->FollowObject();
            if (walker->isPlaced && walker->needsPlan) walker->Plan();
        }
        figures.push_back({walker, OnPlan(agent.Position()), OnPlan(walker->velocity), agent.radius});
        grid.Add(figures.back().position);
    }
    if (dt <= 0) return;
    grid.Sort();

    for (size_t i = 0; i < figures.size(); i++) {
        Walker& walker = *figures[i].walker;
        if (!walker.isPlaced) continue;
        walker.untilLookAround -= dt;
        if (walker.untilLookAround <= 0 && walker.IsWalking()) {
            walker.untilLookAround = kLookInterval;
            walker.CutCorner();
            MakeWay(static_cast<int>(i));
        }
        walker.Advance(dt);
    }
}

// Everybody in the lane ahead leans on the heading, the more the nearer they are and the squarer in the way.
void Crowd::MakeWay(int index) const {
    const Figure& self = figures[index];
    Walker& walker = *self.walker;
    const Vec2 heading = Normalised(OnPlan(walker.Corner()) - self.position), right{heading.y, -heading.x};
    const float speed = walker.agent.speed, toGo = walker.DistanceToGo();
    const Vec2 tip = self.position + heading * std::min(kFurthestLook, toGo);
    const float lane = 2 * self.radius + kBerth;

    float slope = 0;
    walker.speedShare = 1;
    grid.ForEachIn({glm::min(self.position, tip) - lane, glm::max(self.position, tip) + lane}, [&](int otherIndex) {
        const Figure& other = figures[otherIndex];
        const Vec2 offset = other.position - self.position;
        const float ahead = glm::dot(offset, heading), aside = glm::dot(offset, right);
        const float touching = self.radius + other.radius, room = touching + kBerth;
        if (otherIndex == index || std::abs(aside) >= room || ahead < -touching / 2 || ahead > toGo) return;
        const float theirPace = glm::dot(other.velocity, heading);
        const float range = std::min(kFurthestLook, room + std::max(0.0f, speed - theirPace) * kForesight);
        if (ahead > range) return;

        // Two who go the same way need a tie-break that differs between them.
        const bool isCompanion = theirPace > speed / 2;
        const float divide = isCompanion && otherIndex > index ? -kKeepRight : kKeepRight;
        const float urgency = Clamp01(2 * (1 - std::abs(ahead) / range)) * (1 - std::abs(aside) / room);
        slope += (aside > divide ? -urgency : urgency) * (isCompanion ? 0.6f : 2.0f);
        if (isCompanion && ahead > 0 && ahead < room && std::abs(aside) < touching * 0.75f) {
            walker.speedShare = kFollowingSpeedShare;
        }
    });
    walker.wantedSidestep = std::clamp(slope, -kSteepestSidestep, kSteepestSidestep);
}

}  // namespace wardsim
