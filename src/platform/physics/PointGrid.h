// Finds the points in a rectangle of the floor plan. It is refilled at every step, so filling is all but free: the
// points are only sorted into rows, and the rows that a rectangle crosses are one run of memory.
#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <vector>

#include "platform/base/Math.h"

namespace wardsim {

class PointGrid {
public:
    void Clear() { added.clear(); }
    void Add(Vec2 point) { added.push_back({point, static_cast<int>(added.size())}); }  // numbered in order

    // Once all are added, and before any is looked for.
    void Sort() {
        south = std::numeric_limits<float>::max();
        for (const Entry& entry : added) south = std::min(south, entry.point.y);
        starts.fill(0);
        for (const Entry& entry : added) starts[Row(entry.point.y)]++;
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        sorted.resize(added.size());
        for (size_t i = added.size(); i-- > 0;) sorted[--starts[Row(added[i].point.y)]] = added[i];
    }

    template <class Visit>
    void ForEachIn(const Rect& area, Visit visit) const {
        const Vec2 centre = area.Centre(), reach = area.Size() / 2.0f;
        const int end = starts[Row(area.max.y) + 1];
        for (int next = starts[Row(area.min.y)]; next < end;) {
            // Gathered with no branch: in a crowd, whether a point is inside cannot be predicted.
            std::array<int, kBatch> found;
            int count = 0;
            for (const int last = std::min(end, next + kBatch); next < last; next++) {
                const Vec2 offset = sorted[next].point - centre;
                found[count] = sorted[next].number;
                count += std::max(std::abs(offset.x) - reach.x, std::abs(offset.y) - reach.y) <= kSlack ? 1 : 0;
            }
            for (int i = 0; i < count; i++) visit(found[i]);
        }
    }

private:
    static constexpr float kRowDepth = 3;
    static constexpr int kRows = 128;  // the last also takes whatever lies beyond it
    static constexpr int kBatch = 64;
    static constexpr float kSlack = 1e-4f;  // so that rounding cannot lose a point on the edge

    struct Entry {
        Vec2 point;
        int number = 0;
    };

    int Row(float z) const { return static_cast<int>(std::min(std::max(0.0f, (z - south) / kRowDepth), kRows - 1.0f)); }

    std::vector<Entry> added;
    std::vector<Entry> sorted;
    std::array<int, kRows + 1> starts{};  // of each row, in `sorted`
    float south = 0;
};

}  // namespace wardsim
