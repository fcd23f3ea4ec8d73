// Questions about the walkable floor: the live NavFloors, less the live NavBlockers and a margin round both.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/Math.h"

class dtNavMesh;

namespace wardsim {

struct NavPath {
    enum class Status { Invalid, Partial, Complete };

    // Partial: the target is cut off or well inside a blocker, and the path ends as near to it as one can get.
    Status status = Status::Invalid;
    std::vector<Vec3> corners;  // the start first
};

namespace NavMesh {

inline constexpr float kClearance = 1;  // between the mesh and a wall

// Reuses the path's storage. False, with no corners, when there is no floor near the start.
bool CalculatePath(Vec3 from, Vec3 to, NavPath& path);

// Distances are measured on the floor plan: heights are ignored.
std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance = 1000);
bool Contains(Vec3 point, float tolerance = 0.05f);
bool IsStraightWalk(Vec3 from, Vec3 to);

dtNavMesh* Native();  // for the benchmark's yardstick; null until built

}  // namespace NavMesh
}  // namespace wardsim
