// Keeps the mesh in step with the floors and blockers. It works in batches: see which shapes have changed, cut the
// tiles under them over as many frames as it takes, then swap those in together.
#pragma once

#include <map>
#include <vector>

#include "platform/navigation/NavGraph.h"
#include "platform/navigation/NavShape.h"

namespace wardsim {

class NavSurface {
public:
    static NavSurface& Current();

    void Add(NavShape& shape);

    // When urgent, shapes are taken as they are now, even in mid-move. Not while cutting.
    void LookForChanges(bool urgent);
    bool IsCutting() const { return !dirty.empty(); }
    void Cut();

private:
    struct Shape {
        Ref<NavShape> component;
        bool isFloor = false;
        Footprint seen;  // at the last look
        Footprint cut;   // what the mesh has, or is getting
        float height = 0;
    };

    static Footprint FootprintOf(const NavShape& shape);
    void MarkDirty(const Footprint& footprint);
    void FollowFloorHeight();
    TileMask Paint(TileCoord tile) const;

    std::vector<Shape> shapes;
    std::map<TileCoord, TileMask> masks;
    std::vector<TileCoord> dirty;
    std::vector<NavGraph::Tile> finished;
    float floorHeight = 0;
    double nextLook = 0;
};

}  // namespace wardsim
