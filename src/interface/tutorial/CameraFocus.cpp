/*
 * Points the camera at a target for some seconds.
 */
#include "interface/tutorial/CameraFocus.h"

#include "core/UIController.h"
#include "interface/UIGame.h"

namespace wardsim {

void FocusCamera(const Component& owner, Object& target, float seconds, CameraType camera) {
    // The earliest timer gives control back: of 3 and 5 seconds started together, at 3.
    owner.After(seconds, [] {
        CameraController::EnableCamera(CameraType::Main);
        UIController::GamePage<UIGame>().EnableJoystick();
    });
    UIController::GamePage<UIGame>().DisableJoystick();
    CameraController::LookAt(target, camera);
}

}  // namespace wardsim
