/*
 * Creates the components of all modules in list order, then starts the modules in that same order,
 * and only after that asks for the game scene.
 */
#include "core/Initialiser.h"

#include "core/GameLoadingController.h"
#include "platform/base/Guarded.h"
#include "platform/host/App.h"

namespace wardsim {

void Initialiser::OnCreate() {
    App::GetDevice().keepAwake = true;
    if (IsInitialised()) return;
    BecomeInstance();
    for (const auto& module : initModules) Guarded([&] { module->CreateComponent(*this); });
}

void Initialiser::OnStart() {
    for (const auto& module : initModules) Guarded([&] { module->StartInit(*this); });
    GameLoadingController::LoadGameScene();
}

}  // namespace wardsim
