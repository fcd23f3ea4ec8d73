#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wardsim {

class RectTransform;

// Keeps centre-anchored widgets over points of the world, as the main camera sees them.
class WorldSpaceToOverlay final : public Component {
public:
    struct Placement {
        Vec3 worldPos;
        Ref<RectTransform> element;

        friend bool operator==(const Placement& a, const Placement& b) {
            return a.worldPos == b.worldPos && a.element.Get() == b.element.Get();
        }
    };

    Ref<RectTransform> canvasRect;
    std::vector<Placement> uiElem;

private:
    void OnUpdate() override;
};

}  // namespace wardsim
