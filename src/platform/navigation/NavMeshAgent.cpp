/*
 * Records what the caller wants in a Walker and leaves the walking to the Crowd, which StepAll
 * advances by the frame's time. The crowd knows the walker from OnCreate to OnDestroy, so a
 * disabled agent stays listed and is only marked as not placed.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <limits>

#include "platform/navigation/Crowd.h"

namespace wardsim {

NavMeshAgent::NavMeshAgent() : walker(std::make_unique<Walker>(*this)) {}
// Defined here because unique_ptr needs the whole Walker to delete it, and the header only
// declares it.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnCreate() { Crowd::Current().Add(*walker); }
void NavMeshAgent::OnDestroy() { Crowd::Current().Remove(*walker); }
void NavMeshAgent::OnEnable() { walker->PlaceNear(Position()); }

void NavMeshAgent::OnDisable() {
    walker->DropPath();
    walker->isPlaced = false;
    isStopped = false;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    if (!IsLive()) return false;
    // The comparison is exact: a target that shifts at all is a new request, and makes the path
    // pending again.
    if (walker->hasDestination && walker->destination == target) return true;
    walker->destination = target;
    walker->hasDestination = walker->needsPlan = true;
    walker->requestFrame = Time::Frame();
    return true;
}

void NavMeshAgent::ResetPath() { walker->DropPath(); }

void NavMeshAgent::Warp(Vec3 position) {
    walker->DropPath();
    GetObject().SetPosition(position);
    if (IsLive()) walker->PlaceNear(position);
}

Vec3 NavMeshAgent::Destination() const { return walker->hasDestination ? walker->destination : Position(); }
bool NavMeshAgent::IsOnNavMesh() const { return walker->isPlaced; }
bool NavMeshAgent::HasPath() const { return walker->hasDestination && !IsPathPending(); }
bool NavMeshAgent::IsPathPartial() const { return HasPath() && walker->path.status == NavPath::Status::Partial; }
Vec3 NavMeshAgent::Velocity() const { return walker->velocity; }

bool NavMeshAgent::IsPathPending() const {
    return walker->hasDestination && (walker->needsPlan || walker->requestFrame == Time::Frame());
}

float NavMeshAgent::RemainingDistance() const {
    // Infinity keeps a test such as "remaining <= stoppingDistance" from passing before there is a
    // path.
    return IsPathPending() ? std::numeric_limits<float>::infinity() : walker->remaining;
}

void NavMeshAgent::StepAll() { Crowd::Current().Step(Time::Delta()); }

}  // namespace wardsim
