/*
 * Switches between virtual cameras by priority and points them at targets. The static calls work
 * on the one instance, which OnCreate registers. OnCreate leaves the camera brain off; in this
 * class it is SetMainTarget that turns it on, once every camera has its target and this object has
 * moved there.
 */
#include "core/CameraController.h"

#include <stdexcept>

#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"

namespace wardsim {
namespace {
constexpr int kActivePriority = 100;
constexpr int kInactivePriority = 0;
}  // namespace

void VirtualCameraCase::SetTarget(Object* target) const { virtualCamera->follow = virtualCamera->lookAt = target; }

void CameraController::OnCreate() {
    // Comes first, because EnableCamera below reaches this object through Instance().
    BecomeInstance();
    GetObject().KeepAcrossLoads();
    virtualCamerasContainer->KeepAcrossLoads();
    mainCamera = GetObject().Get<Camera>();
    cameraBrain->SetEnabled(false);
    EnableCamera(firstCamera);
}

void CameraController::EnableCamera(CameraType type) {
    CameraController& self = Instance();
    // activeCamera is empty at first and equals no type, so the first call goes through even for
    // Start.
    if (self.activeCamera == type) return;
    // Looked up before any priority changes: a type that is not listed throws and leaves the
    // current camera in charge.
    const VirtualCameraCase& chosen = GetCamera(type);
    for (const VirtualCameraCase& each : self.virtualCameras) each.virtualCamera->priority = kInactivePriority;
    chosen.virtualCamera->priority = kActivePriority;
    self.activeCamera = type;
}

void CameraController::LookAt(Object& target, CameraType type) {
    GetCamera(type).SetTarget(&target);
    EnableCamera(type);
}

const VirtualCameraCase& CameraController::GetCamera(CameraType type) {
    for (const VirtualCameraCase& each : Instance().virtualCameras) {
        if (each.cameraType == type) return each;
    }
    throw std::logic_error("there is no virtual camera of type " + std::to_string(static_cast<int>(type)));
}

void CameraController::SetMainTarget(Object& target) {
    CameraController& self = Instance();
    self.mainTarget = target;
    self.cameraBrain->SetEnabled(false);
    for (const VirtualCameraCase& each : self.virtualCameras) each.SetTarget(&target);
    self.GetObject().SetPosition(target.Position());
    self.cameraBrain->SetEnabled(true);
}

}  // namespace wardsim
