// Drives the Camera on its object from the live virtual camera, after everything has moved. It blends when another one
// becomes live, and cuts on its first frame after being enabled.
#pragma once

#include "platform/render/VirtualCamera.h"

namespace wardsim {

class Camera;

class CameraBrain final : public Component {
public:
    VirtualCamera* LiveCamera() const { return liveCamera; }

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    Ref<Camera> camera;
    Ref<VirtualCamera> liveCamera;
    VirtualCamera::View blendStart;
    float blend = 1;
};

}  // namespace wardsim
