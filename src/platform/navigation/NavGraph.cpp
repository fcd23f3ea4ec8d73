/*
 * Keeps a tiled Detour mesh of the floor and answers where the nearest floor is, whether a
 * straight walk is open, and which corners a path takes. Replace swaps tiles in and then numbers
 * the connected islands anew; the searches use those numbers to pass over small pockets and to
 * keep a path's goal on the island it starts from. The mesh is flat: heights are overwritten with
 * the one floor height, and distances are measured on plan. Index ties the parts together, turning
 * a polygon's ref into its place in `islands`.
 */
#include "platform/navigation/NavGraph.h"

#include <span>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/TileCutter.h"

namespace wardsim {
namespace {

constexpr int kMostTiles = 4096;
constexpr int kMostPolygonsInTile = 512;
constexpr int kSearchNodes = 8192;
constexpr int kLongestRoute = 1024;  // polygons
constexpr int kMostCorners = 256;
constexpr float kLargestPocket = 40;  // square units
constexpr float kReachedWithin = 0.05f;
// A nudge big enough to leave an edge and too small to be seen; the tolerances below are multiples
// of it.
constexpr float kHair = 0.002f;

PerRun<NavGraph> current;

Vec3 Corner(const dtMeshTile& tile, const dtPoly& polygon, int corner) {
    const float* vertex = tile.verts + std::ptrdiff_t{3} * polygon.verts[corner];
    return {vertex[0], vertex[1], vertex[2]};
}

// Adds up a fan of triangles from corner 0, which works because Detour's polygons are convex. The
// y of a cross product is twice the area on plan: a square of side 2 gives 2 + 2 = 4.
float Area(const dtMeshTile& tile, const dtPoly& polygon) {
    float area = 0;
    const Vec3 first = Corner(tile, polygon, 0);
    for (int i = 2; i < polygon.vertCount; i++) {
        area += std::abs(glm::cross(Corner(tile, polygon, i - 1) - first, Corner(tile, polygon, i) - first).y) / 2;
    }
    return area;
}

float Distance(const Rect& rect, Vec2 point) { return glm::distance(point, glm::clamp(point, rect.min, rect.max)); }

}  // namespace

NavGraph::NavGraph() {
    const dtNavMeshParams params{{0, 0, 0}, TileMask::kTileSize, TileMask::kTileSize, kMostTiles, kMostPolygonsInTile};
    mesh.init(&params);
    query.init(&mesh, kSearchNodes);
    filter.setIncludeFlags(kWalkableFlag);
}

NavGraph& NavGraph::Current() { return *current; }

// Takes over the tiles' data and leaves `changed` empty. A tile with no data is only removed.
void NavGraph::Replace(std::vector<Tile>& changed, float floorHeight) {
    for (Tile& tile : changed) {
        // Must come before the erase, because Detour still reads the old tile's bytes while
        // unlinking it from its neighbours.
        mesh.removeTile(mesh.getTileRefAt(tile.coord.x, tile.coord.z, 0), nullptr, nullptr);
        tiles.erase(tile.coord);
        if (tile.data.empty()) continue;
        // The mesh works on these bytes in place and, with flags of 0, does not free them. The
        // entry in `tiles` owns them and has to last as long as the tile is in the mesh.
        std::vector<unsigned char>& data = tiles[tile.coord] = std::move(tile.data);
        if (dtStatusFailed(mesh.addTile(data.data(), static_cast<int>(data.size()), 0, 0, nullptr))) {
            Log::Error("The navigation mesh has no room for tile {}, {}", tile.coord.x, tile.coord.z);
            tiles.erase(tile.coord);
        }
    }
    changed.clear();
    height = floorHeight;
    version++;
    FindIslands();
}

// Polygons are numbered tile after tile. If the first tile has 3 polygons, the second starts at 3
// and its polygon 2 has index 5. The ref must belong to the mesh as FindIslands last saw it.
size_t NavGraph::Index(dtPolyRef polygon) const {
    return firstPolygons[mesh.decodePolyIdTile(polygon)] + mesh.decodePolyIdPoly(polygon);
}

void NavGraph::FindIslands() {
    std::vector<dtPolyRef> all;
    firstPolygons.resize(kMostTiles);
    bounds = Rect::Empty();
    for (const auto& [coord, data] : tiles) {
        const dtMeshTile& tile = *mesh.getTileAt(coord.x, coord.z, 0);
        const dtPolyRef base = mesh.getPolyRefBase(&tile);
        const Rect own = TileMask::Bounds(coord);
        bounds = bounds.With(own.min).With(own.max);
        firstPolygons[mesh.decodePolyIdTile(base)] = all.size();
        for (int i = 0; i < tile.header->polyCount; i++) all.push_back(base | static_cast<dtPolyRef>(i));
    }

    // Here kAnyIsland means not numbered yet; in a search it means that the island does not
    // matter.
    islands.assign(all.size(), kAnyIsland);
    std::vector<dtPolyRef> members, pockets;
    int lastIsland = kPocket;
    for (const dtPolyRef seed : all) {
        if (islands[Index(seed)] != kAnyIsland) continue;
        if (Flood(seed, ++lastIsland, members) <= kLargestPocket) {
            pockets.insert(pockets.end(), members.begin(), members.end());
        }
    }
    // When every island is small, they all keep their own numbers and stay usable.
    if (pockets.size() == all.size()) return;  // a small floor is better than none
    for (const dtPolyRef polygon : pockets) islands[Index(polygon)] = kPocket;
}

// Gives the island's area.
float NavGraph::Flood(dtPolyRef seed, int island, std::vector<dtPolyRef>& members) {
    float area = 0;
    members = {seed};
    islands[Index(seed)] = island;
    // `members` is also the queue: it grows while it is walked. Polygons are marked when added,
    // not when visited, so none gets in twice. Links also lead across tile borders, so an island
    // can span tiles.
    for (size_t next = 0; next < members.size(); next++) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(members[next], &tile, &polygon);
        area += Area(*tile, *polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            const dtPolyRef neighbour = tile->links[link].ref;
            if (islands[Index(neighbour)] != kAnyIsland) continue;
            islands[Index(neighbour)] = island;
            members.push_back(neighbour);
        }
    }
    return area;
}

std::optional<NavGraph::Place> NavGraph::Nearest(Vec3 point, float maxDistance) const {
    return NearestOn(kAnyIsland, point, maxDistance);
}

// Searches ring after ring of tiles, until no further one can hold anything nearer.
std::optional<NavGraph::Place> NavGraph::NearestOn(int island, Vec3 point, float maxDistance) const {
    std::optional<Place> best;
    // A point that is not finite has no tile to start from.
    if (tiles.empty() || !std::isfinite(point.x + point.z)) return best;
    point.y = height;
    const TileCoord home = TileMask::TileAt(glm::clamp(OnPlan(point), bounds.min, bounds.max));
    const float widest = std::max(bounds.Size().x, bounds.Size().y);
    // SearchTile lowers `maxDistance` to the best distance so far, which ends the loop early.
    // Tiles in ring 3 are at least two tile sides from the home tile, so they are searched only if
    // the best is further off than that.
    for (int ring = 0; static_cast<float>(ring - 1) * TileMask::kTileSize < std::min(maxDistance, widest); ring++) {
        for (int z = -ring; z <= ring; z++) {
            // The top and bottom rows of a ring are walked in full, the rows between only at their
            // two ends. Ring 0 counts as a full row, which avoids a step of 0.
            for (int x = -ring; x <= ring; x += std::abs(z) == ring ? 1 : 2 * ring) {
                SearchTile({home.x + x, home.z + z}, island, point, maxDistance, best);
            }
        }
        if (best && maxDistance == 0) break;
    }
    return best;
}

// Narrows `bestDistance` with each find, so later tiles and polygons have to be at least as near.
void NavGraph::SearchTile(TileCoord coord, int island, Vec3 point, float& bestDistance,
                          std::optional<Place>& best) const {
    if (Distance(TileMask::Bounds(coord), OnPlan(point)) > bestDistance) return;
    const dtMeshTile* tile = mesh.getTileAt(coord.x, coord.z, 0);
    if (!tile) return;
    const dtPolyRef base = mesh.getPolyRefBase(tile);
    for (int i = 0; i < tile->header->polyCount && !(best && bestDistance == 0); i++) {
        Place place{base | static_cast<dtPolyRef>(i)};
        const int own = islands[Index(place.polygon)];
        if (own == kPocket || (island != kAnyIsland && own != island)) continue;
        // Gives the point itself when it lies over the polygon, so the distance is then 0 and the
        // loop stops.
        query.closestPointOnPolyBoundary(place.polygon, &point.x, &place.point.x);
        const float distance = glm::length(Flat(place.point - point));
        if (distance > bestDistance) continue;
        place.point.y = height;
        bestDistance = distance;
        best = place;
    }
}

// Detour's rays and funnels are unreliable from exactly on an edge.
Vec3 NavGraph::OffTheEdge(const Place& place) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh.getTileAndPolyByRefUnsafe(place.polygon, &tile, &polygon);
    Vec3 inwards{0};
    // Summed up, the ways to all the corners point into the convex polygon.
    for (int corner = 0; corner < polygon->vertCount; corner++)
        inwards += Corner(*tile, *polygon, corner) - place.point;
    return place.point + Normalised(Flat(inwards)) * kHair;
}

bool NavGraph::Holds(const Place& place) const {
    // A ref from before a Replace may be stale, so it has to be checked before Index may use it.
    return mesh.isValidPolyRef(place.polygon) && islands[Index(place.polygon)] != kPocket;
}

bool NavGraph::IsStraightWalk(const Place& from, Vec3 to) const {
    const Vec3 start = OffTheEdge(from);
    to.y = height;
    dtRaycastHit hit{};
    const dtStatus status = query.raycast(from.polygon, &start.x, &to.x, &filter, 0, &hit);
    // A ray that stops within 0.01 of its end counts as arriving. Over 4 units, a hit at 0.998
    // leaves 0.008 and passes; one at 0.99 leaves 0.04 and does not.
    return dtStatusSucceed(status) && (hit.t >= 1 || (1 - hit.t) * glm::distance(start, to) < 5 * kHair);
}

NavGraph::Place NavGraph::Slide(const Place& from, Vec3 to) const {
    const auto slideTo = [&](Vec3 end) {
        constexpr int kMostCrossed = 64;
        dtPolyRef crossed[kMostCrossed];
        int count = 0;
        Vec3 reached;
        query.moveAlongSurface(from.polygon, &from.point.x, &end.x, &filter, &reached.x, crossed, &count, kMostCrossed);
        // The last polygon crossed is the one walked into. With none crossed, the walker stays
        // where it was.
        return count > 0 ? Place{crossed[count - 1], {reached.x, height, reached.z}} : from;
    };
    Place direct = slideTo(to);
    const float shortfall = glm::length(Flat(direct.point - to));
    if (shortfall < kHair) return direct;

    // A point on the seam between two polygons can round to being in neither, which Detour takes for a wall.
    const Vec3 heading = Normalised(Flat(to - from.point));
    // Tries again with the end a hair to the side and slightly back. That shift alone changes the
    // distance by about a hair, so the second try has to win by more than two to be taken for a
    // real way through.
    const Place aside = slideTo(to + (Vec3(heading.z, 0, -heading.x) - heading * 0.3f) * kHair);
    return glm::length(Flat(aside.point - to)) < shortfall - 2 * kHair ? aside : direct;
}

void NavGraph::FindPath(const Place& from, Vec3 target, NavPath& path) const {
    // Keeps to the starting island, so an unreachable target becomes the nearest reachable point.
    // From a pocket nothing is found, and the goal is the start itself.
    const Place goal = NearestOn(islands[Index(from.polygon)], target, 1e6f).value_or(from);
    path.corners = {from.point};
    if (IsStraightWalk(from, goal.point)) {
        path.corners.push_back(goal.point);
    } else {
        const Vec3 start = OffTheEdge(from), end = OffTheEdge(goal);
        dtPolyRef route[kLongestRoute];
        float corners[kMostCorners][3];
        int length = 0, count = 0;
        query.findPath(from.polygon, goal.polygon, &start.x, &end.x, &filter, route, &length, kLongestRoute);
        query.findStraightPath(&start.x, &end.x, route, length, corners[0], nullptr, nullptr, &count, kMostCorners);
        // Starts at 1, since corner 0 is the nudged start and the path already has the true one.
        for (int i = 1; i < count; i++) path.corners.emplace_back(corners[i][0], height, corners[i][2]);
        // The search ended a hair inside the edge; this puts the exact goal back. A route cut
        // short ends further away and keeps its own last corner.
        if (glm::distance(path.corners.back(), goal.point) < kReachedWithin) path.corners.back() = goal.point;
        DropNeedlessCorners(path.corners);
    }
    // Measured to the target as asked for, not to the goal, so a path to the floor's edge nearest
    // a target off the floor is Partial.
    const bool isComplete = glm::length(Flat(path.corners.back() - target)) <= kReachedWithin;
    path.status = isComplete ? NavPath::Status::Complete : NavPath::Status::Partial;
}

// The search goes from edge to edge, so in the open its route can bend round the corner of a mere tile.
void NavGraph::DropNeedlessCorners(std::vector<Vec3>& corners) const {
    for (size_t i = 0; i + 2 < corners.size(); i++) {
        // Looks from 0.01 along the leg, as the corner itself lies on an edge.
        const auto from = Nearest(corners[i] + Normalised(corners[i + 1] - corners[i]) * (5 * kHair), kReachedWithin);
        // Keeps dropping from the same corner: with A, B, C, D, if C is open from A then B goes,
        // and D is tried next. The first and last corners always stay.
        while (from && i + 2 < corners.size() && IsStraightWalk(*from, corners[i + 2])) {
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
    }
}

}  // namespace wardsim
