// Chooses which virtual camera drives the real one, on whose object it sits.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Singleton.h"

namespace wardsim {

class Camera;
class CameraBrain;
class VirtualCamera;

enum class CameraType { Start, Main, Tutorial, Entrance, Dispenser, TempTutorial };

struct VirtualCameraCase {
    CameraType cameraType;
    Ref<VirtualCamera> virtualCamera;

    void SetTarget(Object* target) const;  // to follow and to look at
};

class CameraController : public Singleton<CameraController> {
public:
    Ref<Object> virtualCamerasContainer;
    Ref<CameraBrain> cameraBrain;
    CameraType firstCamera = CameraType::Start;
    std::vector<VirtualCameraCase> virtualCameras;

    static void EnableCamera(CameraType type);
    static void LookAt(Object& target, CameraType type);  // aims that camera, and enables it
    static const VirtualCameraCase& GetCamera(CameraType type);
    static void SetMainTarget(Object& target);  // of every virtual camera

    static CameraType ActiveCamera() { return Instance().activeCamera.value_or(Instance().firstCamera); }
    static Camera& MainCamera() { return *Instance().mainCamera; }
    static Object* MainTarget() { return Instance().mainTarget; }

private:
    void OnCreate() override;

    Ref<Camera> mainCamera;
    Ref<Object> mainTarget;
    std::optional<CameraType> activeCamera;
};

}  // namespace wardsim
