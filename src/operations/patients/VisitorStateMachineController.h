// The road of a patient:
//
//   Arriving > Changing (<> WaitOutsideChair) > ChangingWait (> WaitInsideChair) > ServiceWait
//            (> VipState) (> BuyState) > Leaving
#pragma once

#include <string_view>

#include "operations/StateMachineController.h"

namespace wardsim {

class VisitorBehaviour;

enum class VisitorState {
    Disabled = 0,
    Changing = 2,
    ChangingWait = 3,
    ServiceWait = 4,
    WaitOutsideChair = 5,
    WaitInsideChair = 6,
    Leaving = 7,
    Arriving = 8,
    VipState = 9,
    BuyState = 10,
};

std::string_view StateName(VisitorState state);

class VisitorStateMachineController final : public StateMachineController<VisitorBehaviour, VisitorState> {
    void RegisterStates() override;
};

}  // namespace wardsim
