// What makes one patient differ from the next: a way of walking, and colours with matching hair. Both are drawn once
// for the pooled object, and every look of it is dressed alike. The colours are dealt like cards, so that no two of the
// first few patients share them.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace wardsim {

class Model;

enum class VisitorWalkingStyles { NormalWalking, InjuredRunning, InjuredWalking, DrunkWalking };

class VisitorVariantsHandler final : public Component {
public:
    void Dress(Model& look) const;
    int Variant() const { return variant; }  // of the materials; -1 before the first frame

    std::vector<Name> visitorTextureVariants;  // materials
    std::vector<Name> hairVariants;            // models, one for each material
    Ref<Model> visitorRenderer;                // of the plain look
    std::optional<VisitorWalkingStyles> visitorInitialWalkingStyle;

private:
    void OnCreate() override;
    void SetWalkAnimation();

    int variant = -1;
};

}  // namespace wardsim
