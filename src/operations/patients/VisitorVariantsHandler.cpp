#include "operations/patients/VisitorVariantsHandler.h"

#include "platform/base/Random.h"
#include "platform/render/Model.h"

namespace wardsim {
namespace {

const Name kHead = "head";
const Name kHair = "hair";

}  // namespace

void VisitorVariantsHandler::OnCreate() {
    SetWalkAnimation();
    if (visitorTextureVariants.empty()) return;
    variant = Random::Cosmetic().Index(visitorTextureVariants.size());
    Dress(*visitorRenderer);
}

// Three in five walk normally; the rest are split between the two injured gaits.
void VisitorVariantsHandler::SetWalkAnimation() {
    using enum VisitorWalkingStyles;
    Random& random = Random::Cosmetic();
    if (random.Between(1, 5) >= 3) {
        visitorInitialWalkingStyle = NormalWalking;
    } else {
        visitorInitialWalkingStyle = random.Between(1, 2) == 1 ? InjuredRunning : InjuredWalking;
    }
}

void VisitorVariantsHandler::Dress(Model& look) const {
    if (variant < 0) return;
    const Name material = visitorTextureVariants[variant];
    look.SetMaterial(material);
    if (variant >= std::ssize(hairVariants)) return;
    if (look.FindPart(kHair)) return;  // it has a headdress of its own
    Model::Attach(look.Part(kHead).AddChild(kHair), hairVariants[variant]).SetMaterial(material);
}

}  // namespace wardsim
