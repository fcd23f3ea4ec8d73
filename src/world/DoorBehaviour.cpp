/*
 * Turns trigger events into door swings. Visitors are kept in a list and the player as a flag, and
 * the doors are told to close when both are empty. While isMoving is set, new swings are refused,
 * so the end of a closing swing checks for anyone counted meanwhile.
 */
#include "world/DoorBehaviour.h"

#include "core/PhysicsHelper.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/scene/RefList.h"
#include "platform/time/TweenService.h"

namespace wardsim {

void DoorBehaviour::Open() {
    if (isMoving || isOpened) return;
    Swing(leftDoorOpenAngle, rightDoorOpenAngle, openTime, openEasing);
    if (openSound) openSound->Play();
}

void DoorBehaviour::Close() {
    if (!isMoving && isOpened && !keepItOpen) Swing(leftDoorCloseAngle, rightDoorCloseAngle, closeTime, closeEasing);
}

void DoorBehaviour::Swing(float leftAngle, float rightAngle, float time, Ease ease) {
    isMoving = true;
    TweenService::LocalRotate(*leftDoorTransform, Euler(0, leftAngle, 0), time).SetEase(ease);
    // Only the right door reports completion; both tweens get the same time. isOpened flips here,
    // so it still reads false during the opening swing. Both flags must be updated before Open is
    // called, or it would return at once.
    TweenService::LocalRotate(*rightDoorTransform, Euler(0, rightAngle, 0), time).SetEase(ease).OnComplete([this] {
        isOpened = !isOpened;
        isMoving = false;
        // Whoever came while the doors were closing would otherwise walk through them.
        if (!isOpened && (isPlayerActive || !activeVisitors.empty())) Open();
    });
}

void DoorBehaviour::OnTriggerEnter(Collider& other) {
    Object* passer = &other.GetObject();
    if (passer->tag == PhysicsHelper::kTagVisitor) {
        // A visitor already listed is not added twice, so a single exit is enough to remove him.
        if (Contains(activeVisitors, *passer)) return;
        activeVisitors.emplace_back(passer);
    } else if (passer->tag == PhysicsHelper::kTagPlayer) {
        isPlayerActive = true;
    } else if (passer->tag != PhysicsHelper::kTagWorker) {
        return;
    }
    Open();
}

void DoorBehaviour::OnTriggerExit(Collider& other) {
    const Object* passer = &other.GetObject();
    if (passer->tag == PhysicsHelper::kTagWorker) {  // staff are not counted
        Close();
        return;
    }
    if (passer->tag == PhysicsHelper::kTagPlayer) isPlayerActive = false;
    // Also removes visitors that no longer exist; left in the list, they would keep the doors from
    // closing.
    std::erase_if(activeVisitors, [&](const Object* visitor) { return !visitor || visitor == passer; });
    if (!isPlayerActive && activeVisitors.empty()) Close();
}

}  // namespace wardsim
