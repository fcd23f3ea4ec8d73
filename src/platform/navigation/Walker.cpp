#include "platform/navigation/Walker.h"

#include "platform/navigation/Crowd.h"

namespace wardsim {
namespace {

constexpr float kLongestSlide = 6;  // an object moved further in one frame was put there, past any walls
constexpr float kSlideStep = 1;
constexpr size_t kUsualCorners = 32;
constexpr float kAtCornerWithin = 0.02f;
constexpr float kLeastGain = 0.4f;  // on the corner, as a share of the step
constexpr float kStopShare = 0.9f;  // aims this far into the stopping distance, so that rounding cannot deny arrival
constexpr float kBrakingTime = 0.25f;
constexpr float kSlowestPace = 1;
constexpr float kSidestepEasing = 12;  // these two are rates, per second
constexpr float kTurnEasing = 14;

}  // namespace

Walker::Walker(NavMeshAgent& agent) : agent(agent), graph(NavGraph::Current()) { path.corners.reserve(kUsualCorners); }

void Walker::PlaceNear(Vec3 point) {
    const auto nearest = graph.Nearest(point);
    placedVersion = graph.Version();
    isPlaced = nearest.has_value();
    if (!nearest || glm::distance(nearest->point, place.point) > kAtCornerWithin) needsPlan = hasDestination;
    if (!nearest) return;
    place = *nearest;
    agent.GetObject().SetPosition(place.point);
}

void Walker::DropPath() {
    hasDestination = needsPlan = false;
    remaining = pace = sidestep = wantedSidestep = 0;
    speedShare = 1;
    velocity = {};
}

// The stopping distance counts from the destination itself: what the path falls short by is taken off it.
float Walker::DistanceToGo() const {
    const float shortfall = glm::distance(path.corners.back(), destination);
    return remaining - std::max(0.0f, agent.stoppingDistance * kStopShare - shortfall);
}

// An old path can wait its turn to be replanned: should it lead into a wall meanwhile, Stride will notice.
void Walker::FollowMesh(int& spareReplans) {
    if (std::exchange(placedVersion, graph.Version()) != graph.Version() && !(isPlaced && graph.Holds(place))) {
        const Vec3 pushed = agent.Position() - place.point;  // by its owner, in this frame
        const bool isSliding = isPlaced && glm::length(pushed) <= kLongestSlide;
        PlaceNear(isSliding ? place.point : agent.Position());
        if (isSliding) agent.GetObject().SetPosition(place.point + pushed);
    }
    if (hasDestination && !needsPlan && plannedVersion != placedVersion && spareReplans > 0) {
        spareReplans--;
        needsPlan = true;
    }
}

void Walker::FollowObject() {
    const Vec3 wanted = agent.Position();
    if (LengthSquared(wanted - place.point) < 1e-8f) return;
    const Vec3 offset = Flat(wanted - place.point);
    const float distance = glm::length(offset);
    if (!(distance <= kLongestSlide)) return PlaceNear(wanted);

    const int steps = static_cast<int>(distance / kSlideStep) + 1;
    for (int i = 0; i < steps; i++) place = graph.Slide(place, place.point + offset / static_cast<float>(steps));
    if (hasDestination && !needsPlan) remaining = DistanceToCorner() + beyondCorner;
    if (place.point != wanted) agent.GetObject().SetPosition(place.point);
}

void Walker::Plan() {
    graph.FindPath(place, destination, path);
    Crowd::Current().GoRound(path, agent.radius);
    plannedVersion = graph.Version();
    needsPlan = false;
    HeadFor(1);
}

void Walker::HeadFor(size_t corner) {
    next = std::min(corner, path.corners.size() - 1);
    beyondCorner = 0;
    for (size_t i = next + 1; i < path.corners.size(); i++) {
        beyondCorner += glm::distance(path.corners[i - 1], path.corners[i]);
    }
    remaining = DistanceToCorner() + beyondCorner;
}

void Walker::CutCorner() {
    if (next + 1 >= path.corners.size()) return;
    const Vec3 after = path.corners[next + 1];
    if (graph.IsStraightWalk(place, after) && Crowd::Current().IsClear(place.point, after, agent.radius))
        HeadFor(next + 1);
}

void Walker::Advance(float dt) {
    if (!IsWalking()) {
        pace = 0;
        velocity = {};
        return;
    }
    // It picks up speed as it comes round to face its way, and brakes just in time.
    const float facing = glm::dot(agent.GetObject().Forward(), Normalised(Corner() - place.point));
    const float cruise = agent.speed * speedShare * Lerp(0.4f, 1.0f, Clamp01(facing + 0.6f));
    const float braking = std::max(agent.acceleration, agent.speed / kBrakingTime);
    const float toGo = DistanceToGo();
    pace = std::clamp(cruise, pace - braking * dt, pace + agent.acceleration * dt);
    pace = std::min(pace, std::max(kSlowestPace, std::sqrt(2 * braking * toGo)));
    sidestep = Lerp(sidestep, wantedSidestep, Clamp01(kSidestepEasing * dt));

    const Vec3 before = place.point;
    Stride(std::min(pace * dt, toGo + 0.001f));
    velocity = (place.point - before) / dt;
    WriteToObject(dt);
}

void Walker::Stride(float distance) {
    while (DistanceToCorner() <= distance) {
        distance -= DistanceToCorner();
        place = graph.Slide(place, Corner());
        if (DistanceToCorner() > kAtCornerWithin) return Plan();
        place.point = Corner();
        HeadFor(next + 1);
        if (remaining == 0) return;
    }
    // The sidestep dies away towards a corner and towards the end.
    const Vec3 heading = (Corner() - place.point) / DistanceToCorner();
    const float slope = sidestep * Clamp01(DistanceToCorner() - 2 * distance) * Clamp01(DistanceToGo() / 2 - distance);
    const Vec3 right(heading.z, 0, -heading.x);
    // A step aside must leave the way ahead clear of obstacles, or the walker would go on through one.
    const Vec3 aside = glm::normalize(heading + right * slope), asideTo = place.point + aside * distance;
    const Crowd& crowd = Crowd::Current();
    const bool isAsideClear = slope == 0 || (crowd.IsClear(place.point, asideTo, agent.radius) &&
                                             crowd.IsClear(asideTo, Corner(), agent.radius));
    if ((isAsideClear && TryStep(place, aside, distance)) || TryStep(place, heading, distance)) return;

    // Paths are planned from a hair off the edge, so they can graze a corner by as much, and would again if replanned.
    for (const float side : {kAtCornerWithin, -kAtCornerWithin}) {
        if (TryStep(graph.Slide(place, place.point + right * side), heading, distance)) return;
    }
    Plan();
}

bool Walker::TryStep(const NavGraph::Place& from, Vec3 direction, float distance) {
    const NavGraph::Place reached = graph.Slide(from, from.point + direction * distance);
    const float left = glm::distance(reached.point, Corner());
    if (DistanceToCorner() - left < distance * kLeastGain - 1e-4f) return false;
    place = reached;
    remaining = left + beyondCorner;
    return true;
}

void Walker::WriteToObject(float dt) {
    Object& object = agent.GetObject();
    const Vec3 forward = object.Forward();
    const float sine = forward.z * velocity.x - forward.x * velocity.z, cosine = glm::dot(Flat(forward), velocity);
    if (LengthSquared(velocity) < 1e-4f || std::abs(sine) < cosine * 0.003f) return object.SetPosition(place.point);
    const float limit = glm::radians(agent.angularSpeed) * dt;
    const float turn = std::clamp(std::atan2(sine, cosine) * Clamp01(kTurnEasing * dt), -limit, limit);
    const float half = (std::atan2(forward.x, forward.z) + turn) / 2;
    object.SetPose(place.point, Quat(std::cos(half), 0, std::sin(half), 0));
}

}  // namespace wardsim
