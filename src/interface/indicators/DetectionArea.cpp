/*
 * Asks the main camera whether it sees the object's position, and answers false without a camera.
 * The viewport point serves only the trace.
 */
#include "interface/indicators/DetectionArea.h"

#include "platform/base/Log.h"
#include "platform/render/Camera.h"

namespace wardsim {

bool DetectionArea::IsObjectInCameraView(const Object& object) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 point = camera->WorldToViewport(object.Position());
    Log::Trace("({:.2f}, {:.2f}, {:.2f}) : ", point.x, point.y, point.z);
    return camera->Sees(object.Position());
}

}  // namespace wardsim
