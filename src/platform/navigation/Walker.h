// The moving part of a NavMeshAgent: its place on the mesh, its corridor and its steering.
//
// A walker always gains on its next corner. Making way for others only bends its heading and takes off some of its
// speed, and is dropped wherever it would cost progress. That is why nobody can be blocked and everybody arrives.
#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "platform/navigation/NavGraph.h"
#include "platform/navigation/NavMeshAgent.h"

namespace wardsim {

struct Walker {
    explicit Walker(NavMeshAgent& agent);

    void PlaceNear(Vec3 point);
    void DropPath();
    bool IsWalking() const { return hasDestination && !needsPlan && !agent.isStopped && DistanceToGo() > 0; }
    float DistanceToGo() const;

    // One frame, in this order.
    void FollowMesh(int& spareReplans);
    void FollowObject();
    void Plan();
    void Advance(float dt);

    NavMeshAgent& agent;
    NavGraph& graph;
    dtPathCorridor corridor;
    Vec3 position;
    Vec3 velocity;
    Vec3 destination;
    Vec3 corner;
    float beyondCorner = 0;  // the rest of the path
    float remaining = 0;
    float pace = 0;

    // What the crowd asks of it: a slope off its heading (positive is to the right), and a share of its speed.
    float wantedSidestep = 0;
    float sidestep = 0;
    float speedShare = 1;

    float untilLookAround = 0;
    float untilCorners = 0;
    uint64_t requestFrame = 0;
    uint32_t placedVersion = 0;  // of the mesh
    uint32_t plannedVersion = 0;
    bool isPlaced = false;
    bool hasDestination = false;
    bool needsPlan = false;
    bool isPartial = false;

private:
    void MoveTo(Vec3 point);
    void FindCorners();
    void Stride(float distance);
    void WriteToObject(float dt);
};

}  // namespace wardsim
