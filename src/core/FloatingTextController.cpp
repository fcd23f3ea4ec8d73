/*
 * Shows short texts in the world from one pool per case. Initialise fills the pools, so it has to
 * run before the first spawn; a spawn then finds the style's case, takes an object from its pool
 * and hands the text to the behaviour on it.
 */
#include "core/FloatingTextController.h"

#include "core/FloatingTextBehaviours.h"

namespace wardsim {

void FloatingTextController::Initialise() {
    BecomeInstance();
    for (FloatingTextCase& each : floatingTextCases) {
        each.floatingTextPool = Pool({.source = each.floatingTextBehaviour, .initialSize = 1});
    }
}

FloatingTextBaseBehaviour* FloatingTextController::SpawnFloatingText(FloatingTextStyle style, std::string_view text,
                                                                     Vec3 position) {
    auto& cases = Instance().floatingTextCases;
    // The first case with the style wins, so a second one for it is never reached.
    const auto found = std::ranges::find(cases, style, &FloatingTextCase::floatingTextStyle);
    if (found == cases.end()) return nullptr;

    Object& object = found->floatingTextPool.TakeInactive();
    object.SetPosition(position);
    object.SetActive(true);
    auto& behaviour = object.Get<FloatingTextBaseBehaviour>();
    behaviour.Activate(text);
    return &behaviour;
}

void FloatingTextController::SpawnMoneyText(int amount, Vec3 position) {
    SpawnFloatingText(FloatingTextStyle::Money, "+" + std::to_string(amount), position);
}

}  // namespace wardsim
