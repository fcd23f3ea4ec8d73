/*
 * Leads the player along a line to a target, or to a pile of money while the target is beyond his
 * means. targetPos keeps what was asked for and lineEnd where the line goes at present, so the
 * line can return to the target by itself. Each update chooses the end anew, but the route is
 * calculated only after a new choice or enough movement.
 */
#include "interface/tutorial/Pathtracker.h"

#include "core/CurrenciesController.h"
#include "interface/tutorial/LevelTutorialBehaviour.h"
#include "platform/base/Log.h"
#include "platform/navigation/NavMeshRebuilder.h"
#include "platform/render/LineRenderer.h"
#include "world/Level.h"
#include "world/LevelController.h"
#include "world/MoneyStackBehaviour.h"
#include "world/PurchaseAreaBehaviour.h"

namespace wardsim {
namespace {

bool IsAffordable(const Object& target) {
    const PurchaseAreaBehaviour* pad = target.Find<PurchaseAreaBehaviour>();
    // Whatever asks for no payment counts as affordable, so the line goes straight to it. These
    // tests also come before the pad's Target is used.
    if (!pad || !pad->IsPayable() || pad->isFree || !pad->takesPayment || pad->IsVideoPad()) return true;
    const IPurchaseObject& purchase = *pad->Target();
    // Prices in another currency pass too, since collecting a pile of money would not help to pay
    // them.
    return purchase.PriceCurrencyType() != Currency::Type::Money ||
           CurrenciesController::HasAmount(Currency::Type::Money, purchase.RemainingAmount());
}

Object* NearestPileWithMoney(Vec3 from) {
    Object* nearest = nullptr;
    float nearestDistance = 0;
    for (MoneyStackBehaviour* pile : MoneyStackBehaviour::AllLive()) {
        if (!pile->IsActive() || pile->CollectedMoney() <= 0) continue;
        const float distance = glm::distance(from, pile->Position());
        // The first pile is taken without comparing, as nearestDistance means nothing until then.
        // On a tie the earlier pile stays.
        if (!nearest || distance < nearestDistance) {
            nearest = &pile->GetObject();
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Money lying about is what the player can do something with while the target cannot be paid for.
Object& WayTo(Object& target, Vec3 from) {
    if (IsAffordable(target)) return target;
    Object* pile = NearestPileWithMoney(from);
    return pile ? *pile : target;
}

void HideGuideArrow() {
    // Looks the level up at each call, so the delayed calls from ShowTo hold on to no level that
    // may have been replaced.
    const Level* level = LevelController::CurrentLevel();
    if (level && level->levelTutorialBehaviour) level->levelTutorialBehaviour->HideGuideArrow();
}

}  // namespace

void Pathtracker::ShowTo(Object& target) {
    HideGuideArrow();
    for (const float delay : {0.3f, 1.0f}) Invoke(delay, HideGuideArrow);
    SetTarget(target);
}

// The old line goes at once: it would lead a player who is standing still to the wrong place.
void Pathtracker::SetTarget(Object& target) {
    Log::Trace(" ------------ Setting Target Path ---------------------- ");
    TrackerActiveState(true);
    targetPos = target;
    lineEnd = target;
    lineRenderer->points.clear();
    // Forces a redraw even if neither end has moved since the last line.
    isDrawn = false;
}

void Pathtracker::TrackerActiveState(bool state) {
    activeState = state;
    lineRenderer->GetObject().Parent()->SetActive(state);
}

void Pathtracker::CalculatePath() {
    if (lineEnd) NavMesh::CalculatePath(Position(), lineEnd->Position(), path);
}

void Pathtracker::DrawPath() {
    // Fewer than two corners make no line, so the points are left as they were.
    if (path.corners.size() > 1) lineRenderer->SetPoints(path.corners);
}

void Pathtracker::OnUpdate() {
    if (!activeState || !targetPos || !NavMeshRebuilder::IsBuilt()) return;
    const Vec3 from = startPos->Position();
    if (Object& end = WayTo(*targetPos, from); &end != lineEnd.Get()) {
        lineEnd = end;
        lineRenderer->points.clear();
        isDrawn = false;
    }
    const Vec3 to = lineEnd->Position();
    // Measured from where the line was last drawn, so small steps add up: with a threshold of 1,
    // two moves of 0.6 the same way cause a redraw at 1.2.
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
