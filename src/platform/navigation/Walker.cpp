#include "platform/navigation/Walker.h"

namespace wardsim {
namespace {

constexpr float kLongestSlide = 6;  // an object moved further in one frame was put there, past any walls
constexpr float kSlideStep = 1;
constexpr int kCornersAhead = 24;
constexpr float kCornerInterval = 0.3f;
constexpr float kStopShare = 0.9f;  // aims this far into the stopping distance, so that rounding cannot deny arrival
constexpr float kBrakingTime = 0.25f;
constexpr float kSlowestPace = 1;
constexpr float kSidestepEasing = 12;  // these two are rates, per second
constexpr float kTurnEasing = 14;

Vec3 ToVec3(const float* point) { return {point[0], point[1], point[2]}; }
float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Flat(a - b)); }

}  // namespace

Walker::Walker(NavMeshAgent& agent) : agent(agent), graph(NavGraph::Current()) {
    corridor.init(2 * NavGraph::kLongestRoute);  // with room for detours
}

void Walker::PlaceNear(Vec3 point) {
    const auto place = graph.Nearest(point);
    placedVersion = graph.Version();
    isPlaced = place.has_value();
    needsPlan = hasDestination;
    if (!place) return;
    position = place->point;
    corridor.reset(place->polygon, &position.x);
    agent.GetObject().SetPosition(position);
}

void Walker::DropPath() {
    hasDestination = needsPlan = isPartial = false;
    remaining = pace = sidestep = wantedSidestep = 0;
    speedShare = 1;
    velocity = {};
    if (isPlaced) corridor.reset(corridor.getFirstPoly(), &position.x);
}

// The stopping distance counts from the destination itself: what the path falls short by is taken off it.
float Walker::DistanceToGo() const {
    const float shortfall = glm::distance(ToVec3(corridor.getTarget()), destination);
    return remaining - std::max(0.0f, agent.stoppingDistance * kStopShare - shortfall);
}

// A broken corridor is replaced at once. A sound one may no longer be the best, but that can wait its turn.
void Walker::FollowMesh(int& spareReplans) {
    if (placedVersion != graph.Version()) {
        placedVersion = graph.Version();
        const bool isSound = isPlaced && corridor.isValid(corridor.getPathCount(), &graph.query, &graph.filter) &&
                             graph.Nearest(position, 0.05f);
        if (!isPlaced) {
            PlaceNear(agent.Position());
        } else if (!isSound) {
            const Vec3 pushed = Flat(agent.Position() - position);  // by its owner, this frame
            PlaceNear(FlatDistance(pushed, {}) > kLongestSlide ? agent.Position() : position);
            if (isPlaced && FlatDistance(pushed, {}) <= kLongestSlide) agent.GetObject().SetPosition(position + pushed);
        }
    }
    if (hasDestination && !needsPlan && plannedVersion != placedVersion && spareReplans > 0) {
        spareReplans--;
        needsPlan = true;
    }
}

void Walker::FollowObject() {
    const Vec3 wanted = agent.Position();
    if (LengthSquared(wanted - position) < 1e-8f) return;
    const Vec3 offset = Flat(wanted - position);
    const float distance = glm::length(offset);
    if (!(distance <= kLongestSlide)) return PlaceNear(wanted);

    const int steps = static_cast<int>(distance / kSlideStep) + 1;
    for (int i = 0; i < steps; i++) MoveTo(position + offset / static_cast<float>(steps));
    if (!hasDestination) {
        corridor.reset(corridor.getFirstPoly(), &position.x);  // or it would trail behind without end
    } else if (corridor.getPathCount() > NavGraph::kLongestRoute) {
        needsPlan = true;
    } else if (!needsPlan) {
        FindCorners();
    }
    if (position != wanted) agent.GetObject().SetPosition(position);
}

void Walker::Plan() {
    const NavGraph::Route route = graph.FindRoute({corridor.getFirstPoly(), position}, destination);
    corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
    isPartial = !route.isComplete;
    plannedVersion = graph.Version();
    needsPlan = false;
    FindCorners();
}

void Walker::MoveTo(Vec3 point) {
    corridor.movePosition(&point.x, &graph.query, &graph.filter);
    position = {corridor.getPos()[0], graph.FloorHeight(), corridor.getPos()[2]};
}

void Walker::FindCorners() {
    float corners[kCornersAhead][3];
    unsigned char flags[kCornersAhead];
    dtPolyRef polygons[kCornersAhead];
    const auto find = [&] {
        return corridor.findCorners(corners[0], flags, polygons, kCornersAhead, &graph.query, &graph.filter);
    };
    int count = find();
    if (count > 1) {
        // In the open the corridor can bend round the corner of a mere tile: cut across when the way is clear.
        corridor.optimizePathVisibility(corners[1], FlatDistance(position, ToVec3(corners[1])) + 0.01f, &graph.query,
                                        &graph.filter);
        count = find();
    }
    corner = count > 0 ? ToVec3(corners[0]) : position;
    beyondCorner = 0;
    for (int i = 0; i < count; i++) {
        beyondCorner += FlatDistance(ToVec3(corners[i]), ToVec3(i + 1 < count ? corners[i + 1] : corridor.getTarget()));
    }
    remaining = FlatDistance(position, corner) + beyondCorner;
    untilCorners = kCornerInterval;
}

void Walker::Advance(float dt) {
    if (!IsWalking()) {
        pace = 0;
        velocity = {};
        return;
    }
    // It picks up speed as it comes round to face its way, and brakes just in time.
    const float facing = glm::dot(agent.GetObject().Forward(), Normalised(Flat(corner - position)));
    const float cruise = agent.speed * speedShare * Lerp(0.4f, 1.0f, Clamp01(facing + 0.6f));
    const float braking = std::max(agent.acceleration, agent.speed / kBrakingTime);
    const float toGo = DistanceToGo();
    pace = std::clamp(cruise, pace - braking * dt, pace + agent.acceleration * dt);
    pace = std::min(pace, std::max(kSlowestPace, std::sqrt(2 * braking * toGo)));
    sidestep = Lerp(sidestep, wantedSidestep, Clamp01(kSidestepEasing * dt));

    const Vec3 before = position;
    untilCorners -= dt;
    if (untilCorners <= 0) FindCorners();
    Stride(std::min(pace * dt, toGo + 0.001f));
    velocity = (position - before) / dt;
    WriteToObject(dt);
}

void Walker::Stride(float distance) {
    for (int turns = 0; turns < kCornersAhead && remaining > 0; turns++) {
        const float toCorner = FlatDistance(position, corner);
        if (toCorner <= distance) {
            distance -= toCorner;
            MoveTo(corner);
            FindCorners();
            continue;
        }
        const Vec3 heading = Flat(corner - position) / toCorner;
        const float slope = sidestep * Clamp01(toCorner - 2 * distance) * Clamp01(DistanceToGo() / 2 - distance);
        const dtPolyRef polygon = corridor.getFirstPoly();
        MoveTo(position + glm::normalize(heading + Vec3(heading.z, 0, -heading.x) * slope) * distance);
        if (toCorner - FlatDistance(position, corner) < distance * 0.4f) {  // a wall is in the way of the sidestep
            FindCorners();
            MoveTo(position + Normalised(Flat(corner - position)) * std::min(distance / 2, FlatDistance(position, corner)));
            FindCorners();
        } else if (polygon != corridor.getFirstPoly() && std::abs(slope) > 0.01f) {
            FindCorners();
        }
        remaining = FlatDistance(position, corner) + beyondCorner;
        return;
    }
}

void Walker::WriteToObject(float dt) {
    Object& object = agent.GetObject();
    const Vec3 forward = object.Forward();
    const float sine = forward.z * velocity.x - forward.x * velocity.z, cosine = glm::dot(Flat(forward), velocity);
    if (LengthSquared(velocity) < 1e-4f || std::abs(sine) < cosine * 0.003f) return object.SetPosition(position);
    const float limit = glm::radians(agent.angularSpeed) * dt;
    const float turn = std::clamp(std::atan2(sine, cosine) * Clamp01(kTurnEasing * dt), -limit, limit);
    const float half = (std::atan2(forward.x, forward.z) + turn) / 2;
    object.SetPose(position, Quat(std::cos(half), 0, std::sin(half), 0));
}

}  // namespace wardsim
