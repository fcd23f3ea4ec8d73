/*
 * Gives the patient's state machine its table of states, one object for each value but Disabled,
 * and the names that go with those values.
 */
#include "operations/patients/VisitorStateMachineController.h"

#include <array>

#include "operations/patients/VisitorStates.h"
#include "platform/base/EnumNames.h"

namespace wardsim {

std::string_view StateName(VisitorState state) {
    // Indexed by the enum's own numbers, so order counts: Leaving is 7 and finds the eighth entry.
    // The enum has no 1, and the entry "1" fills that gap; without it each later name would shift
    // by one.
    static constexpr std::array kNames{
        "Disabled",        "1",       "Changing", "ChangingWait", "ServiceWait", "WaitOutsideChair",
        "WaitInsideChair", "Leaving", "Arriving", "VipState",     "BuyState"};
    static_assert(NamesMatch<VisitorState>(kNames));
    // A value beyond the table makes at() throw instead of reading past its end.
    return kNames.at(static_cast<size_t>(state));
}

void VisitorStateMachineController::RegisterStates() {
    RegisterState(std::make_unique<VisitorArrivingStateBehaviour>(*this), State::Arriving);
    RegisterState(std::make_unique<VisitorClothChangingBehavior>(*this), State::Changing);
    RegisterState(std::make_unique<VisitorClothChangingQueueBehavior>(*this), State::ChangingWait);
    RegisterState(std::make_unique<VisitorServiceQueueBehavior>(*this), State::ServiceWait);
    RegisterState(std::make_unique<VisitorWaitSeatOutsideBehaviour>(*this), State::WaitOutsideChair);
    RegisterState(std::make_unique<VisitorWaitSeatInsideBehaviour>(*this), State::WaitInsideChair);
    RegisterState(std::make_unique<VisitorLeavingStateBehaviour>(*this), State::Leaving);
    RegisterState(std::make_unique<VisitorVIPStateBehaviour>(*this), State::VipState);
    RegisterState(std::make_unique<VisitorBuyFromShopBehaviour>(*this), State::BuyState);
}

}  // namespace wardsim
