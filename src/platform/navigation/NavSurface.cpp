/*
 * Turns floors and blockers into mesh tiles in three stages. LookForChanges compares footprints
 * with those last cut and fills `dirty`; Cut paints the masks of dirty tiles and has the changed
 * ones cut into `finished`; when `dirty` runs empty, the whole batch goes to NavGraph::Replace.
 */
#include "platform/navigation/NavSurface.h"

#include <algorithm>

#include "platform/base/PerRun.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/TileCutter.h"

namespace wardsim {
namespace {

constexpr double kLookInterval = 0.09;  // a shape that is the same at two looks has come to rest
constexpr int kTilesPerFrame = 6;       // a count, not a time, so that runs repeat
// 1 + 3 * 0.25 = 1.75: a shape matters beyond its own edge through the clearance and the border
// cells that each tile keeps of its neighbours, with one cell to spare.
constexpr float kInfluence = NavMesh::kClearance + (TileMask::kBorder + 1) * TileMask::kCellSize;

PerRun<NavSurface> surface;

}  // namespace

void NavShape::OnEnable() {
    if (!std::exchange(isListed, true)) surface->Add(*this);
}

NavSurface& NavSurface::Current() { return *surface; }

void NavSurface::Add(NavShape& shape) { shapes.push_back({shape, shape.IsFloor()}); }

Footprint NavSurface::FootprintOf(const NavShape& shape) {
    return Footprint::OfBox(shape.GetObject(), shape.centre, shape.LocalSize());
}

void NavSurface::LookForChanges(bool urgent) {
    if (!urgent && Time::Now() < nextLook) return;
    nextLook = Time::Now() + kLookInterval;
    for (Shape& shape : shapes) {
        const NavShape* component = shape.component;
        const bool isLive = component && component->IsLive();
        const Footprint now = isLive ? FootprintOf(*component) : Footprint();
        // A shape that has moved differs from `seen` at one look and is cut at the next that finds
        // it unchanged. One that is no longer live has an empty footprint and is taken out without
        // that wait.
        if (urgent || !isLive || now == shape.seen) {
            if (isLive && shape.isFloor) shape.height = component->GetObject().ToWorld(component->centre).y;
            if (now != shape.cut) {
                // The old place needs repainting as much as the new one, or the shape would leave
                // its mark behind.
                MarkDirty(shape.cut);
                MarkDirty(now);
                shape.cut = now;
            }
        }
        shape.seen = now;
    }
    // Only now, since the loop above needed their `cut` to mark the tiles they leave.
    std::erase_if(shapes, [](const Shape& shape) { return !shape.component; });
    FollowFloorHeight();
    std::ranges::sort(dirty);
    dirty.erase(std::ranges::unique(dirty).begin(), dirty.end());
}

void NavSurface::MarkDirty(const Footprint& footprint) {
    if (footprint.IsEmpty()) return;
    const Rect bounds = footprint.Bounds(kInfluence);
    const TileCoord first = TileMask::TileAt(bounds.min), last = TileMask::TileAt(bounds.max);
    for (int z = first.z; z <= last.z; z++) {
        for (int x = first.x; x <= last.x; x++) dirty.push_back({x, z});
    }
}

// The mesh lies at the height of the largest floor.
void NavSurface::FollowFloorHeight() {
    const auto largest = std::ranges::max_element(
        shapes, {}, [](const Shape& shape) { return shape.isFloor ? shape.cut.halfSize.x * shape.cut.halfSize.y : 0; });
    // Blockers count as 0, so without any floor the largest may be a blocker or an empty
    // footprint; the height then stays as it was.
    if (largest == shapes.end() || !largest->isFloor || largest->cut.IsEmpty()) return;
    if (std::abs(largest->height - floorHeight) < 1e-3f) return;
    floorHeight = largest->height;
    // A mask does not hold the height, so Cut would skip these tiles as unchanged if their masks
    // were still known.
    for (const auto& [tile, mask] : masks) dirty.push_back(tile);
    masks.clear();
}

TileMask NavSurface::Paint(TileCoord tile) const {
    TileMask mask;
    for (const Shape& shape : shapes) {
        if (shape.isFloor && !shape.cut.IsEmpty()) mask.AddFloor(tile, shape.cut);
    }
    // After all floors, so that two which touch leave no gap at their seam, and before the
    // blockers, which CutBlocker widens by itself.
    mask.KeepClearOfEdges();
    if (mask.IsEmpty()) return mask;
    for (const Shape& shape : shapes) {
        if (!shape.isFloor && !shape.cut.IsEmpty()) mask.CutBlocker(tile, shape.cut);
    }
    return mask;
}

// The first mesh is cut in one go, behind the loading screen.
void NavSurface::Cut() {
    NavGraph& graph = NavGraph::Current();
    const bool isFirst = graph.Version() == 0;
    std::vector<std::pair<TileCoord, TileMask>> changed;
    for (int count = 0; !dirty.empty() && (isFirst || count < kTilesPerFrame); count++) {
        const TileCoord tile = dirty.back();
        dirty.pop_back();
        const TileMask mask = Paint(tile);
        const auto [known, isNew] = masks.try_emplace(tile, mask);
        if (!isNew && known->second == mask) continue;
        known->second = mask;
        changed.emplace_back(tile, mask);
    }
    std::vector<std::vector<unsigned char>> cut = CutTiles(changed, floorHeight);
    for (size_t i = 0; i < changed.size(); i++) finished.push_back({changed[i].first, std::move(cut[i])});
    if (dirty.empty() && (isFirst || !finished.empty())) graph.Replace(finished, floorHeight);
}

}  // namespace wardsim
