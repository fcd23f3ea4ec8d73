#pragma once

#include "platform/render/LineRenderer.h"

namespace wardsim {

// Scrolls a line's pattern along it.
class LineRendererOffset final : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    float offsetSpeed = 1;
    float updateInterval = 0.1f;

private:
    void OnEnable() override {
        // Wrapped, so that the pattern keeps its precision however long the line is shown.
        scrolling = InvokeRepeating(
            0, updateInterval, [this] { SetOffset(std::fmod(currentOffset + offsetSpeed * updateInterval, 1.0f)); });
    }

    void OnDisable() override {
        scrolling.Kill();
        SetOffset(0);
    }

    void SetOffset(float offset) {
        currentOffset = offset;
        if (lineRenderer) lineRenderer->textureOffset = {offset, 0};
    }

    float currentOffset = 0;
    Tween scrolling;
};

}  // namespace wardsim
