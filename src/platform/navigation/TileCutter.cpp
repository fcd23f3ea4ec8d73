#include "platform/navigation/TileCutter.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/base/Log.h"
#include "platform/navigation/NavMesh.h"

namespace wardsim {
namespace {

constexpr float kCellHeight = 1;
constexpr int kWalkerCells = 2;
constexpr float kEdgeError = 0.95f;  // cells: enough to straighten the staircase of a slanted wall
constexpr size_t kMostRemembered = 2048;
constexpr size_t kTilesPerWorker = 8;  // fewer are not worth a thread
constexpr unsigned kMostWorkers = 8;

// In Recast's layout, counted in cells from the tile's corner.
struct Polygons {
    std::vector<unsigned short> vertices;
    std::vector<unsigned short> corners;
};

Polygons Trace(const TileMask& mask) {
    constexpr int kBorder = TileMask::kBorder, kSide = TileMask::kCells + 2 * kBorder;
    constexpr float kMin[3] = {0, 0, 0}, kMax[3] = {kSide, 8, kSide};
    rcContext context(false);
    const std::unique_ptr<rcHeightfield, decltype(&rcFreeHeightField)> field(rcAllocHeightfield(), rcFreeHeightField);
    const std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)> compact(
        rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const std::unique_ptr<rcContourSet, decltype(&rcFreeContourSet)> contours(rcAllocContourSet(), rcFreeContourSet);
    const std::unique_ptr<rcPolyMesh, decltype(&rcFreePolyMesh)> mesh(rcAllocPolyMesh(), rcFreePolyMesh);

    bool ok = rcCreateHeightfield(&context, *field, kSide, kSide, kMin, kMax, 1, kCellHeight);
    for (int z = 0; z < kSide; z++) {
        for (int x = 0; x < kSide; x++) {
            if (!mask.IsWalkable(x - kBorder, z - kBorder)) continue;
            ok = ok && rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, 0);
        }
    }
    // Monotone regions never have holes, and need no distance field.
    ok = ok && rcBuildCompactHeightfield(&context, kWalkerCells, 1, *field, *compact) &&
         rcBuildRegionsMonotone(&context, *compact, kBorder, 0, 0) &&
         rcBuildContours(&context, *compact, kEdgeError, 0, *contours, 0) &&
         (contours->nconts == 0 || rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh));
    if (!ok) Log::Error("A tile of the navigation mesh could not be cut");
    if (!ok || contours->nconts == 0) return {};
    return {{mesh->verts, mesh->verts + std::ptrdiff_t{3} * mesh->nverts},
            {mesh->polys, mesh->polys + std::ptrdiff_t{2} * DT_VERTS_PER_POLYGON * mesh->npolys}};
}

// Open floor, straight walls and twin rooms give the same masks again and again, and so does every further run of the
// process. This memo of a pure function may outlive the run, since it changes nothing but the time taken. Workers
// share it: each traces outside the lock, so two may trace the same mask at once, to the same end.
Polygons TraceOnce(const TileMask& mask) {
    static std::mutex lock;
    static std::map<TileMask, Polygons> remembered;
    {
        const std::scoped_lock held(lock);
        if (const auto found = remembered.find(mask); found != remembered.end()) return found->second;
    }
    Polygons traced = Trace(mask);
    const std::scoped_lock held(lock);
    if (remembered.size() >= kMostRemembered) remembered.clear();
    remembered.try_emplace(mask, traced);
    return traced;
}

}  // namespace

std::vector<unsigned char> CutTile(const TileMask& mask, TileCoord tile, float floorHeight) {
    if (mask.IsEmpty()) return {};
    const Polygons polygons = TraceOnce(mask);
    const size_t count = polygons.corners.size() / (size_t{2} * DT_VERTS_PER_POLYGON);
    const std::vector<unsigned short> flags(count, kWalkableFlag);
    const std::vector<unsigned char> areas(count, 0);
    const Rect bounds = TileMask::Bounds(tile);

    dtNavMeshCreateParams params{
        .verts = polygons.vertices.data(),
        .vertCount = static_cast<int>(polygons.vertices.size() / 3),
        .polys = polygons.corners.data(),
        .polyFlags = flags.data(),
        .polyAreas = areas.data(),
        .polyCount = static_cast<int>(count),
        .nvp = DT_VERTS_PER_POLYGON,
        .tileX = tile.x,
        .tileY = tile.z,
        .bmin = {bounds.min.x, floorHeight - kCellHeight, bounds.min.y},  // the spans are one cell thick
        .bmax = {bounds.max.x, floorHeight + kCellHeight, bounds.max.y},
        .walkableHeight = kWalkerCells * kCellHeight,
        .walkableRadius = NavMesh::kClearance,
        .walkableClimb = kCellHeight,
        .cs = TileMask::kCellSize,
        .ch = kCellHeight,
    };
    unsigned char* data = nullptr;
    int size = 0;
    if (count == 0 || !dtCreateNavMeshData(&params, &data, &size)) return {};
    std::vector<unsigned char> bytes(data, data + size);
    dtFree(data);
    return bytes;
}

std::vector<std::vector<unsigned char>> CutTiles(const std::vector<std::pair<TileCoord, TileMask>>& tiles,
                                                 float floorHeight) {
    std::vector<std::vector<unsigned char>> cut(tiles.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < tiles.size(); i = next++)
            cut[i] = CutTile(tiles[i].second, tiles[i].first, floorHeight);
    };
    static const size_t cores = std::thread::hardware_concurrency();  // the system reads it from files each time
    const size_t wanted = std::min<size_t>({tiles.size() / kTilesPerWorker, cores, kMostWorkers});
    std::vector<std::jthread> helpers;
    for (size_t i = 1; i < wanted; i++) helpers.emplace_back(work);
    work();
    helpers.clear();  // joins them: the last tiles may still be on their way
    return cut;
}

}  // namespace wardsim
