#include "interface/tutorial/Pathtracker.h"

#include "platform/base/Log.h"
#include "platform/navigation/NavMeshRebuilder.h"
#include "platform/render/LineRenderer.h"

namespace wardsim {

// The old line goes at once: it would lead a player who is standing still to the wrong place.
void Pathtracker::SetTarget(Object& target) {
    Log::Trace(" ------------ Setting Target Path ---------------------- ");
    TrackerActiveState(true);
    targetPos = target;
    lineRenderer->points.clear();
    isDrawn = false;
}

void Pathtracker::TrackerActiveState(bool state) {
    activeState = state;
    lineRenderer->GetObject().Parent()->SetActive(state);
}

void Pathtracker::CalculatePath() {
    if (targetPos) NavMesh::CalculatePath(Position(), targetPos->Position(), path);
}

void Pathtracker::DrawPath() {
    if (path.corners.size() > 1) lineRenderer->SetPoints(path.corners);
}

void Pathtracker::OnUpdate() {
    if (!activeState || !targetPos || !NavMeshRebuilder::IsBuilt()) return;
    const Vec3 from = startPos->Position();
    const Vec3 to = targetPos->Position();
    if (isDrawn && glm::distance(from, lastPlayerPosition) <= pathUpdateThreshold &&
        glm::distance(to, lastTargetPosition) <= pathUpdateThreshold) {
        return;
    }
    CalculatePath();
    DrawPath();
    isDrawn = true;
    lastPlayerPosition = from;
    lastTargetPosition = to;
}

}  // namespace wardsim
