#include "platform/navigation/Crowd.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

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
constexpr int kMostDetours = 8;    // in one path
constexpr float kOutside = 0.05f;  // that a way round keeps beyond the margin
constexpr float kOnFloorWithin = 0.05f;
constexpr float kStartAhead = 0.01f;
constexpr float kLeastMargin = 0.3f;  // left by a leg that starts or ends nearer than the walker's radius

PerRun<Crowd> crowd;

// An obstacle and its margin, in its own frame: x along its axis.
struct Box {
    Footprint footprint;
    Vec2 half;

    Box(const Footprint& footprint, float margin) : footprint(footprint), half(footprint.halfSize + margin) {}

    Vec2 ToLocal(Vec3 point) const { return footprint.ToLocal(OnPlan(point)); }
    Vec3 ToWorld(Vec2 local, float height) const {
        const Vec2 point = footprint.ToPlan(local);
        return {point.x, height, point.y};
    }
    bool Holds(Vec2 local) const { return std::abs(local.x) < half.x && std::abs(local.y) < half.y; }
    float Gap(Vec2 local) const { return glm::length(glm::max(glm::abs(local) - half, Vec2(0))); }

    // Whether any stretch of the segment, however short, lies inside.
    bool IsCrossed(Vec2 from, Vec2 to) const {
        float enter = 0, exit = 1;
        const Vec2 step = to - from;
        for (int i = 0; i < 2; i++) {
            if (std::abs(step[i]) < 1e-6f) {
                if (std::abs(from[i]) >= half[i]) return false;
                continue;
            }
            const float near = (-half[i] - from[i]) / step[i], far = (half[i] - from[i]) / step[i];
            enter = std::max(enter, std::min(near, far));
            exit = std::min(exit, std::max(near, far));
        }
        return (exit - enter) * glm::length(step) > 1e-3f;
    }
};

// A way round a margin: `count` of its corners, from `first`, turning one way or the other. It may pass by the
// path's next corner, when that is outside the margin, and head straight for the one after.
struct Way {
    float length;
    int first;
    int turn;
    int count;
    bool passesBy;
};

// The ways round a margin from `start` to `end` (and on to `beyond`) that keep outside it, shortest first.
class WaysRound {
public:
    WaysRound(const Box& margin, Vec2 start, Vec2 end, std::optional<Vec2> beyond) : margin(margin) {
        const Vec2 half = margin.half + kOutside;
        corners = {Vec2(half.x, half.y), {-half.x, half.y}, -half, {half.x, -half.y}};
        const bool canPassBy = beyond && !margin.Holds(*beyond);
        for (int first = 0; first < 4; first++) {
            for (const int turn : {1, -1}) {
                for (int count = 1; count <= 4; count++) {
                    Add({0, first, turn, count, false}, start, end, beyond.value_or(end));
                    if (canPassBy) Add({0, first, turn, count, true}, start, *beyond, *beyond);
                }
            }
        }
        std::ranges::sort(ways, {}, [](const Way& way) {
            return std::tuple(way.length, way.first, way.turn, way.count, way.passesBy);
        });
    }

    const std::vector<Way>& All() const { return ways; }
    Vec2 Corner(const Way& way, int i) const { return corners[(way.first + way.turn * i + 8) % 4]; }

private:
    void Add(Way way, Vec2 start, Vec2 goal, Vec2 beyond) {
        const Vec2 first = Corner(way, 0), last = Corner(way, way.count - 1);
        if (margin.IsCrossed(start, first) || margin.IsCrossed(last, goal)) return;
        way.length = glm::distance(start, first) + glm::distance(last, goal) + glm::distance(goal, beyond);
        for (int i = 1; i < way.count; i++) way.length += glm::distance(Corner(way, i - 1), Corner(way, i));
        ways.push_back(way);
    }

    const Box& margin;
    std::array<Vec2, 4> corners;
    std::vector<Way> ways;
};

// Detour's rays fail from exactly on a corner of the floor.
bool CanWalk(const NavGraph& graph, Vec3 from, Vec3 to) {
    const auto start = graph.Nearest(from + Normalised(to - from) * kStartAhead, kOnFloorWithin);
    return start && graph.IsStraightWalk(*start, to);
}

}  // namespace

Crowd& Crowd::Current() { return *crowd; }

void Crowd::Step(float dt) {
    figures.clear();
    grid.Clear();
    liveObstacles.clear();
    for (const NavObstacle* obstacle : obstacles) {
        if (!obstacle->IsLive()) continue;
        const Footprint footprint = obstacle->GetFootprint();
        liveObstacles.push_back({footprint, footprint.Bounds(0)});
    }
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

// The shortest run of the margin's corners that leads round outside it and can be walked. A corner that the path had
// planned just beyond the margin, where it rounds something else, may be passed by. A leg from or to a place nearer
// than the radius goes round by less, and one that cannot go round is left straight. Each new leg is looked at again.
void Crowd::GoRound(NavPath& path, float radius) const {
    int detours = 0;
    for (size_t leg = 0; leg + 1 < path.corners.size(); leg++) {
        while (detours < kMostDetours && BendLeg(path, leg, radius)) detours++;
    }
}

bool Crowd::BendLeg(NavPath& path, size_t leg, float radius) const {
    const NavGraph& graph = NavGraph::Current();
    const Vec3 from = path.corners[leg], to = path.corners[leg + 1];
    const bool hasNext = leg + 2 < path.corners.size();
    for (const auto& [footprint, bounds] : liveObstacles) {
        const Box bare(footprint, 0);
        const Vec2 start = bare.ToLocal(from), end = bare.ToLocal(to);
        const float room = std::min({radius, bare.Gap(start) - 2 * kOutside, bare.Gap(end) - 2 * kOutside});
        const Box margin(footprint, room);
        if (room < kLeastMargin || !margin.IsCrossed(start, end)) continue;

        const WaysRound ways(margin, start, end,
                             hasNext ? std::optional(margin.ToLocal(path.corners[leg + 2])) : std::nullopt);
        for (const Way& way : ways.All()) {
            std::vector<Vec3> points(static_cast<size_t>(way.count));
            for (int i = 0; i < way.count; i++)
                points[static_cast<size_t>(i)] = margin.ToWorld(ways.Corner(way, i), from.y);
            Vec3 at = from;
            const bool isWalkable = std::ranges::all_of(
                points, [&](Vec3 point) { return CanWalk(graph, std::exchange(at, point), point); });
            if (!isWalkable || !CanWalk(graph, at, way.passesBy ? path.corners[leg + 2] : to)) continue;
            const auto next = path.corners.begin() + static_cast<std::ptrdiff_t>(leg) + 1;
            path.corners.insert(way.passesBy ? path.corners.erase(next) : next, points.begin(), points.end());
            return true;
        }
    }
    return false;
}

bool Crowd::IsClear(Vec3 from, Vec3 to, float radius) const {
    const Rect reach = Rect::Empty().With(OnPlan(from)).With(OnPlan(to));
    return std::ranges::none_of(liveObstacles, [&](const LiveObstacle& obstacle) {
        const Rect& bounds = obstacle.bounds;
        if (glm::any(glm::lessThan(reach.max + radius, bounds.min)) ||
            glm::any(glm::lessThan(bounds.max + radius, reach.min))) {
            return false;
        }
        const Box margin(obstacle.footprint, radius);
        return margin.IsCrossed(margin.ToLocal(from), margin.ToLocal(to));
    });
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
