// The work loops of the staff:
//
//   zone nurse    Waiting > ProvideService > ReturnToWaiting > Waiting
//   cloth washer  Waiting > PickingItem <> DeliveringItem, and ReturnToWaiting once the hanger is full
//   receptionist  Registering
//   shop keeper   MoveToShop <> CloseShop
#pragma once

#include <string_view>

#include "operations/StateMachineController.h"

namespace wardsim {

class NurseBehaviour;

enum class NurseState {
    Disabled = 0,
    Waiting = 1,
    ReturnToWaiting = 2,
    PickingItem = 5,
    DeliveringItem = 6,
    Registering = 7,
    ProvideService = 8,
    MoveToShop = 9,
    CloseShop = 10,
};

std::string_view StateName(NurseState state);

class NurseStateMachineController final : public StateMachineController<NurseBehaviour, NurseState> {
    void RegisterStates() override;
};

}  // namespace wardsim
