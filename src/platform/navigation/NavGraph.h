// The finished mesh and the searches over it.
//
// Its polygons are sorted into islands. That tells at once whether a target can be reached, and lets us drop pockets,
// such as the gap between a chair and a wall: whoever was put back on the floor there would never get out.
#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>
#include <optional>
#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/TileMask.h"

namespace wardsim {

class NavGraph {
public:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    struct Tile {
        TileCoord coord;
        std::vector<unsigned char> data;  // none removes the tile
    };

    NavGraph();
    static NavGraph& Current();

    // All at once, so that nobody walks on a half-changed floor.
    void Replace(std::vector<Tile>& changed, float floorHeight);
    uint32_t Version() const { return version; }  // 0 until the first build

    std::optional<Place> Nearest(Vec3 point, float maxDistance = 1000) const;
    bool Holds(const Place& place) const;  // still, after a change
    bool IsStraightWalk(const Place& from, Vec3 to) const;
    Place Slide(const Place& from, Vec3 to) const;
    void FindPath(const Place& from, Vec3 target, NavPath& path) const;
    dtNavMesh& Mesh() { return mesh; }

private:
    static constexpr int kAnyIsland = -1;
    static constexpr int kPocket = 0;

    std::optional<Place> NearestOn(int island, Vec3 point, float maxDistance) const;
    void SearchTile(TileCoord coord, int island, Vec3 point, float& bestDistance, std::optional<Place>& best) const;
    Vec3 OffTheEdge(const Place& place) const;
    void DropNeedlessCorners(std::vector<Vec3>& corners) const;
    size_t Index(dtPolyRef polygon) const;
    void FindIslands();
    float Flood(dtPolyRef seed, int island, std::vector<dtPolyRef>& members);

    std::map<TileCoord, std::vector<unsigned char>> tiles;  // declared first: the mesh points into them
    std::vector<size_t> firstPolygons;                      // of each of Detour's tile slots, in `islands`
    std::vector<int> islands;
    Rect bounds;
    float height = 0;
    uint32_t version = 0;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

}  // namespace wardsim
