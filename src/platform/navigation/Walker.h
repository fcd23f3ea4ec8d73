// The moving part of a NavMeshAgent: its place on the mesh, its path and its steering.
//
// A walker always gains on its next corner. Making way for others only bends its heading and takes off some of its
// speed, and is dropped wherever it would cost progress. That is why nobody can be blocked and everybody arrives.
// It keeps to the corners it has planned, and does not derive them afresh from a dtPathCorridor: one of those doubles
// back when its owner strays over the edge of a tile, and the walker then shuttles to and fro for ever.
#pragma once

#include "platform/navigation/NavGraph.h"
#include "platform/navigation/NavMeshAgent.h"

namespace wardsim {

struct Walker {
    explicit Walker(NavMeshAgent& agent);

    void PlaceNear(Vec3 point);
    void DropPath();
    bool IsWalking() const { return hasDestination && !needsPlan && !agent.isStopped && DistanceToGo() > 0; }
    float DistanceToGo() const;
    Vec3 Corner() const { return path.corners[next]; }

    // One frame, in this order.
    void FollowMesh(int& spareReplans);
    void FollowObject();
    void Plan();
    void CutCorner();
    void Advance(float dt);

    NavMeshAgent& agent;
    const NavGraph& graph;
    NavGraph::Place place;
    Vec3 velocity;
    Vec3 destination;
    NavPath path;
    float remaining = 0;

    // What the crowd asks of it: a slope off its heading (positive is to the right), and a share of its speed.
    float wantedSidestep = 0;
    float speedShare = 1;
    float untilLookAround = 0;

    uint64_t requestFrame = 0;
    bool isPlaced = false;
    bool hasDestination = false;
    bool needsPlan = false;

private:
    void HeadFor(size_t corner);
    float DistanceToCorner() const { return glm::distance(place.point, Corner()); }
    void Stride(float distance);
    bool TryStep(const NavGraph::Place& from, Vec3 direction, float distance);
    void WriteToObject(float dt);

    size_t next = 0;
    float beyondCorner = 0;  // the rest of the path
    float pace = 0;
    float sidestep = 0;
    uint32_t placedVersion = 0;  // of the mesh
    uint32_t plannedVersion = 0;
};

}  // namespace wardsim
