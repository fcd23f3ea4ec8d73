#include "operations/patients/VisitorVariantsHandler.h"

#include "platform/base/PerRun.h"
#include "platform/base/Random.h"
#include "platform/render/Model.h"

namespace wardsim {
namespace {

const Name kHead = "head";
const Name kHair = "hair";

// Looks are dealt from a shuffled deck, so that the first patients differ as much as any later ones.
PerRun<std::vector<int>> deck;

int DealLook(size_t count) {
    if (count <= 1) return 0;
    if (deck->empty()) {
        for (int look = 0; look < static_cast<int>(count); look++) deck->push_back(look);
        for (size_t i = count - 1; i > 0; i--) std::swap((*deck)[i], (*deck)[Random::Cosmetic().Index(i + 1)]);
    }
    const int look = deck->back();
    deck->pop_back();
    return look < static_cast<int>(count) ? look : Random::Cosmetic().Index(count);
}

}  // namespace

void VisitorVariantsHandler::OnCreate() {
    SetWalkAnimation();
    if (visitorTextureVariants.empty()) return;
    variant = DealLook(visitorTextureVariants.size());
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
