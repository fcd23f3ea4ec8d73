#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

// Stacks its active children from the top of its rectangle, after every frame. It sets only their y.
class VerticalLayout final : public Component {
public:
    float spacing = 0;

    void Arrange() const;

private:
    void OnLateUpdate() override { Arrange(); }
};

}  // namespace wardsim
