/*
 * Copies the camera's rotation on each update, looking up the main camera while none is set.
 */
#include "interface/indicators/UIFaceCamera.h"

#include "platform/render/Camera.h"

namespace wardsim {

void UIFaceCamera::OnUpdate() {
    if (!mainCamera) mainCamera = Camera::Main();
    if (mainCamera) GetObject().SetRotation(mainCamera->GetObject().Rotation());
}

}  // namespace wardsim
