/*
 * Turns the object towards the main camera's position on each update, if there is one.
 */
#include "interface/indicators/VipIdentity.h"

#include "platform/render/Camera.h"

namespace wardsim {

void VipIdentity::OnUpdate() {
    if (const Camera* camera = Camera::Main()) GetObject().LookAt(camera->Position());
}

}  // namespace wardsim
