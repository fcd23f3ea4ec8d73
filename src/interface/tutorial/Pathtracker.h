// The line along the walkable route from the player to a target. The route is asked for again only when either end
// has moved. A pad the player cannot pay for yet is led to by way of a pile that holds money, until it can be paid.
#pragma once

#include "platform/navigation/NavMesh.h"
#include "platform/scene/Component.h"
#include "player/PathLine.h"

namespace wardsim {

class LineRenderer;

class Pathtracker final : public Component, public PathLine {
public:
    Ref<Object> startPos;
    Ref<LineRenderer> lineRenderer;  // its object's parent is what is shown and hidden
    float pathUpdateThreshold = 1;

    // The tutorial may put up its guide arrow just after asking for the line, which takes the arrow's place.
    void ShowTo(Object& target) override;
    void SetTarget(Object& target);
    void TrackerActiveState(bool state) override;
    Object* ShownTarget() const { return activeState ? targetPos.Get() : nullptr; }

    void CalculatePath();
    void DrawPath();

private:
    void OnUpdate() override;

    Ref<Object> targetPos;
    Ref<Object> lineEnd;
    NavPath path;
    bool activeState = false;
    bool isDrawn = false;
    Vec3 lastPlayerPosition{0};
    Vec3 lastTargetPosition{0};
};

}  // namespace wardsim
