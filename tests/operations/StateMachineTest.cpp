/*
 * Runs a state machine whose states write "+name" and "-name" into a shared journal, so one
 * comparison covers both which states ran and in what order. Keys that were never registered, or
 * are registered twice, must throw and leave the active state alone.
 */
#include <gmock/gmock.h>

#include "operations/StateMachineController.h"
#include "platform/base/Function.h"

namespace wardsim {
namespace {

using Journal = std::vector<std::string>;

enum class Key { None, A, B, Forwarder, Unregistered };

std::string StateName(Key key) { return std::to_string(static_cast<int>(key)); }

struct Noting : BaseStateBehaviour {
    Noting(Journal& journal, std::string name, Action onActivated = {})
        : journal(journal), name(std::move(name)), onActivated(std::move(onActivated)) {}

    // The entry is written before the action runs, so a state that switches away at once still
    // logs "+f" ahead of its own "-f".
    void OnStateActivated() override { journal.push_back("+" + name), onActivated(); }
    void OnStateDisabled() override { journal.push_back("-" + name); }

    Journal& journal;
    std::string name;
    Action onActivated;
};

struct Machine : StateMachineController<Journal, Key> {
    using StateMachineController::RegisterState;

    void RegisterStates() override {
        RegisterState(std::make_unique<Noting>(ParentBehaviour(), "a"), Key::A);
        RegisterState(std::make_unique<Noting>(ParentBehaviour(), "b"), Key::B);
        // Calls SetState from inside its own activation, before the outer SetState has returned.
        RegisterState(std::make_unique<Noting>(ParentBehaviour(), "f", [this] { SetState(Key::B); }), Key::Forwarder);
    }
};

TEST(StateMachineTest, TheStateSetLastEndsUpActiveAndUnknownKeysThrow) {
    Journal journal;
    Machine machine;
    machine.Initialise(journal, Key::A);
    // A is already active, so the journal gains no second "+a".
    machine.SetState(Key::A);
    machine.SetState(Key::Forwarder);
    EXPECT_THAT(journal, testing::ElementsAre("+a", "-a", "+f", "-f", "+b"));

    EXPECT_THROW(machine.SetState(Key::Unregistered), std::out_of_range);
    EXPECT_THROW(machine.RegisterState(std::make_unique<BaseStateBehaviour>(), Key::A), std::invalid_argument);
    EXPECT_EQ(machine.ActiveStateBehaviour(), &machine.GetState(Key::B));
}

}  // namespace
}  // namespace wardsim
