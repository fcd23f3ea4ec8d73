// Finds the points in a rectangle of the floor plan. It is refilled at every step, so filling is all but free.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"

namespace wardsim {

class PointGrid {
public:
    PointGrid() { heads.fill(kNone); }

    void Clear() {
        for (const Entry& entry : entries) heads[Bucket(entry.point)] = kNone;
        entries.clear();
    }

    // Points are numbered in the order they are added.
    void Add(Vec2 point) {
        int16_t& head = heads[Bucket(point)];
        entries.push_back({point, head});
        head = static_cast<int16_t>(entries.size() - 1);
    }

    template <class Visit>
    void ForEachIn(const Rect& area, Visit visit) const {
        const Vec2 cells = area.Size() / kCellSize + 1.0f;
        if (cells.x >= kSide - 1 || cells.y >= kSide - 1 || cells.x * cells.y > static_cast<float>(entries.size())) {
            for (size_t i = 0; i < entries.size(); i++) {
                if (area.Contains(entries[i].point)) visit(static_cast<int>(i));
            }
            return;
        }
        const int firstX = Cell(area.min.x), lastX = Cell(area.max.x), lastZ = Cell(area.max.y);
        for (int z = Cell(area.min.y); z <= lastZ; z++) {
            for (int x = firstX; x <= lastX; x++) {
                for (int i = heads[Bucket(x, z)]; i != kNone; i = entries[i].next) {
                    if (area.Contains(entries[i].point)) visit(i);
                }
            }
        }
    }

private:
    static constexpr float kCellSize = 6;
    static constexpr int kSide = 64;  // the grid wraps round after this many cells
    static constexpr int16_t kNone = -1;

    struct Entry {
        Vec2 point;
        int16_t next;
    };

    // The offset makes truncation round down, which is quicker than floor.
    static int Cell(float coordinate) { return static_cast<int>(coordinate * (1 / kCellSize) + 4096); }
    static int Bucket(int x, int z) { return (z & (kSide - 1)) * kSide + (x & (kSide - 1)); }
    static int Bucket(Vec2 point) { return Bucket(Cell(point.x), Cell(point.y)); }

    std::array<int16_t, size_t{kSide} * kSide> heads;
    std::vector<Entry> entries;
};

}  // namespace wardsim
