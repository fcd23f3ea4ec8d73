/*
 * Schedules the release first, then holds the player and aims the camera; LookAt throws for a type
 * without a virtual camera.
 */
#include "core/CameraFocus.h"

#include "core/GameEvents.h"

namespace wardsim {

void FocusCamera(const Component& owner, Object& target, float seconds, CameraType camera) {
    owner.After(seconds, [] {
        CameraController::EnableCamera(CameraType::Main);
        Happened().playerFreed();
    });
    Happened().playerHeld();
    CameraController::LookAt(target, camera);
}

}  // namespace wardsim
