// Walks its object over the navigation mesh, turning it to face its way. Agents ease past each other and round
// standing characters, but nobody is ever blocked, and nobody who stands is pushed.
//
// Enabling an agent snaps it to the nearest point of the mesh; disabling it drops its path, its velocity and
// `isStopped`. The object may also be moved directly, or by a tween: it then slides along the mesh's edges.
#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace wardsim {

struct Walker;

class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 8;
    float acceleration = 30;
    float angularSpeed = 540;  // degrees a second
    float stoppingDistance = 0;
    float radius = 1;        // the room that others give it
    bool isStopped = false;  // it halts, and keeps its path

    // A new destination is pending for the rest of the frame; sending the current one again is free. One that is off
    // the mesh or out of reach leads as near as one can get, and further when the mesh allows. False when disabled.
    bool SetDestination(Vec3 target);
    Vec3 Destination() const;
    void ResetPath();
    void Warp(Vec3 position);  // to the nearest point of the mesh, dropping the path

    bool IsOnNavMesh() const;
    bool IsPathPending() const;
    bool HasPath() const;
    bool IsPathPartial() const;
    float RemainingDistance() const;  // along the path: infinite while it is pending, 0 without one
    Vec3 Velocity() const;

    static void StepAll();  // the App's

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::unique_ptr<Walker> walker;
};

}  // namespace wardsim
