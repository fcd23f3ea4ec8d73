/*
 * Passes questions about the floor to the current NavGraph. A point must first become a place on
 * the mesh, through Nearest, before FindPath or IsStraightWalk can search from it.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavGraph.h"

namespace wardsim::NavMesh {
namespace {

constexpr float kFurthestStart = 10;
constexpr float kOnMeshWithin = 0.05f;

}  // namespace

bool CalculatePath(Vec3 from, Vec3 to, NavPath& path) {
    NavGraph& graph = NavGraph::Current();
    // Both are reset before the start is looked up, so a reused path keeps nothing old when this
    // fails.
    path.corners.clear();
    path.status = NavPath::Status::Invalid;
    const auto start = graph.Nearest(from, kFurthestStart);
    if (!start) return false;

    graph.FindPath(*start, to, path);
    return true;
}

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) {
    const auto place = NavGraph::Current().Nearest(point, maxDistance);
    return place ? std::optional(place->point) : std::nullopt;
}

bool Contains(Vec3 point, float tolerance) { return NearestPoint(point, tolerance).has_value(); }

bool IsStraightWalk(Vec3 from, Vec3 to) {
    NavGraph& graph = NavGraph::Current();
    // A start further than this from the mesh gives false, however open the way.
    const auto start = graph.Nearest(from, kOnMeshWithin);
    return start && graph.IsStraightWalk(*start, to);
}

dtNavMesh* Native() {
    NavGraph& graph = NavGraph::Current();
    return graph.Version() > 0 ? &graph.Mesh() : nullptr;
}

}  // namespace wardsim::NavMesh
