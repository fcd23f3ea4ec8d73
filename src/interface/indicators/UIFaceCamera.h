#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class Camera;

// Keeps its object parallel to the camera's image plane. A billboard canvas needs none.
class UIFaceCamera final : public Component {
public:
    Ref<Camera> mainCamera;  // the main camera when not set

private:
    void OnUpdate() override;
};

}  // namespace wardsim
