#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavGraph.h"

namespace wardsim::NavMesh {
namespace {

constexpr int kMostCorners = 128;
constexpr float kFurthestStart = 10;
constexpr float kOnMeshWithin = 0.05f;

// The search goes from edge to edge, so in the open its route can bend round the corner of a mere tile.
void DropNeedlessCorners(std::vector<Vec3>& corners) {
    for (size_t i = 1; i + 1 < corners.size();) {
        const Vec3 inset = Normalised(corners[i + 1] - corners[i - 1]) * 0.02f;
        if (IsStraightWalk(corners[i - 1] + inset, corners[i + 1] - inset)) {
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            i++;
        }
    }
}

}  // namespace

bool CalculatePath(Vec3 from, Vec3 to, NavPath& path) {
    NavGraph& graph = NavGraph::Current();
    path.corners.clear();
    path.status = NavPath::Status::Invalid;
    const auto start = graph.Nearest(from, kFurthestStart);
    if (!start) return false;

    const NavGraph::Route route = graph.FindRoute(*start, to);
    float corners[kMostCorners][3];
    int count = 0;
    graph.query.findStraightPath(&start->point.x, &route.end.x, route.polygons.data(),
                                 static_cast<int>(route.polygons.size()), corners[0], nullptr, nullptr, &count,
                                 kMostCorners);
    for (const float* corner : std::span(corners).first(count)) {
        path.corners.emplace_back(corner[0], graph.FloorHeight(), corner[2]);
    }
    path.status = route.isComplete ? NavPath::Status::Complete : NavPath::Status::Partial;
    DropNeedlessCorners(path.corners);
    return true;
}

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) {
    const auto place = NavGraph::Current().Nearest(point, maxDistance);
    return place ? std::optional(place->point) : std::nullopt;
}

bool Contains(Vec3 point, float tolerance) { return NearestPoint(point, tolerance).has_value(); }

bool IsStraightWalk(Vec3 from, Vec3 to) {
    NavGraph& graph = NavGraph::Current();
    const auto start = graph.Nearest(from, kOnMeshWithin);
    return start && !graph.FindStraightRoute(*start, to).empty();
}

dtNavMesh* Native() {
    NavGraph& graph = NavGraph::Current();
    return graph.Version() > 0 ? &graph.mesh : nullptr;
}

}  // namespace wardsim::NavMesh
