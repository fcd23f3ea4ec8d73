/*
 * Makes guide arrows follow their parents and turn toward their targets, once per late update.
 * RegisterArrow wraps an inactive pooled object in an ArrowCase and shares it with the caller, who
 * can retarget or retire it while the controller goes on stepping it. Retiring a case deactivates
 * its object, which frees it for another case, and the controller then drops the case from its
 * list. Initialise has to run first, since it sets up both the instance and the pool.
 */
#include "interface/tutorial/NavigationController.h"

#include "platform/time/TweenService.h"

namespace wardsim {
namespace {

constexpr float kShowSeconds = 0.4f;
constexpr float kTurnPerFrame = 0.075f;
constexpr float kShrinkDistance = 7;  // before it hides, so that it never covers the price that it points at

}  // namespace

void NavigationController::Initialise() {
    BecomeInstance();
    arrowPool = Pool({.name = "Navigation Arrow", .source = arrow, .initialSize = 1});
    activeArrows.clear();
}

std::shared_ptr<NavigationController::ArrowCase> NavigationController::RegisterArrow(Object& parent,
                                                                                     const Target& target,
                                                                                     float hideDistance,
                                                                                     bool autoDisable) {
    NavigationController& self = Instance();
    return self.activeArrows.emplace_back(
        std::make_shared<ArrowCase>(parent, self.arrowPool.TakeInactive(), target, hideDistance, autoDisable));
}

void NavigationController::OnLateUpdate() {
    for (const auto& active : activeArrows) active->Step();
    // Removed after the loop, so that the list does not change while it is being stepped through.
    std::erase_if(activeArrows, [](const auto& active) { return active->IsTargetReached(); });
}

NavigationController::ArrowCase::ArrowCase(Object& parent, Object& arrow, const Target& target, float hideDistance,
                                           bool autoDisable)
    : parent(parent), arrow(arrow), target(target), hideDistance(hideDistance), autoDisable(autoDisable) {
    // Placed, turned and shrunk to nothing before it is activated, so a reused arrow never appears
    // at its old place. Its child is switched on again because the previous case may have left it
    // hidden.
    arrow.SetPose(parent.Position(), RotationToTarget());
    arrow.SetLocalScale(0);
    arrow.Child(0).SetActive(true);
    arrow.SetActive(true);
    TweenService::Scale(arrow, 1, kShowSeconds).SetEase(Ease::SineIn);
}

void NavigationController::ArrowCase::DisableArrow() {
    // A second call must do nothing: by then the object may belong to another case, whose arrow
    // would vanish.
    if (isTargetReached) return;
    isTargetReached = true;
    SetActiveIfPresent(arrow, false);
}

void NavigationController::ArrowCase::UpdateData(const Target& newTarget, float newHideDistance, bool newAutoDisable) {
    target = newTarget;
    hideDistance = newHideDistance;
    autoDisable = newAutoDisable;
}

bool NavigationController::ArrowCase::IsShown() const {
    return !isTargetReached && arrow && arrow->Child(0).IsActiveSelf();
}

void NavigationController::ArrowCase::Step() {
    if (!parent || !arrow) DisableArrow();
    if (isTargetReached) return;  // its object may already be serving another case

    arrow->SetPosition(parent->Position());
    const float distance = glm::distance(arrow->Position(), target.position);
    if (autoDisable && distance < hideDistance) DisableArrow();
    if (hideDistance != kNeverHide && distance != hideDistance) arrow->Child(0).SetActive(distance > hideDistance);
    if (!IsShown()) return;

    // The child shrinks with distance while the opening tween scales its parent, so neither
    // overwrites the other. With a hideDistance of 3 the scale is 1 from 10 units away, 0.5 at 6.5
    // and 0 at 3.
    arrow->Child(0).SetLocalScale(hideDistance != kNeverHide ? Clamp01((distance - hideDistance) / kShrinkDistance)
                                                             : 1);
    // Covers 7.5% of the remaining turn at each step, so the arrow slows as it lines up: 90
    // degrees off becomes 83.25.
    arrow->SetRotation(Slerp(arrow->Rotation(), RotationToTarget(), kTurnPerFrame));
    if (target.object) target.position = target.object->Position();
}

Quat NavigationController::ArrowCase::RotationToTarget() const {
    const Vec3 direction = Normalised(Flat(target.position - parent->Position()));
    // Directly above or below the target the flattened direction is zero and gives no heading to
    // look along.
    return direction == Vec3(0) ? kNoRotation : LookRotation(direction);
}

}  // namespace wardsim
