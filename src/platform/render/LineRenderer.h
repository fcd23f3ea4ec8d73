// A flat band along points in the world, with a pattern that can scroll along it.
#pragma once

#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/LiveList.h"

namespace wardsim {

class LineRenderer final : public Component, public LiveList<LineRenderer> {
public:
    enum class Pattern { Solid, Chevrons };

    std::vector<Vec3> points;
    float width = 1.6f;
    float endGap = 0;    // left without chevrons at the far end
    float lift = 0.15f;  // above the points, to clear the floor
    Color color = kWhite;
    Color outline = kClear;
    Pattern pattern = Pattern::Chevrons;  // pointing at the last point
    float patternLength = 2.2f;
    Vec2 textureOffset{0};  // x is in pattern lengths; a rising one moves the pattern towards the last point

    void SetPoints(std::span<const Vec3> newPoints) { points.assign(newPoints.begin(), newPoints.end()); }

private:
    void OnEnable() override { JoinLiveList(); }
    void OnDisable() override { LeaveLiveList(); }
};

}  // namespace wardsim
