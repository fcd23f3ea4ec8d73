// The enum-keyed state machine of staff and patients. It has no table of transitions and no step of its own: whoever
// finishes a piece of work calls SetState, and the owner forwards its frames and contacts to the active state.
#pragma once

#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace wardsim {

class Collider;

class BaseStateBehaviour {
public:
    virtual ~BaseStateBehaviour() = default;

    virtual void OnStateRegistered() {}
    virtual void OnStateActivated() {}
    virtual void OnStateDisabled() {}
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void Tick() {}
};

template <class Controller>
class StateBehaviour : public BaseStateBehaviour {
public:
    explicit StateBehaviour(Controller& controller) : stateMachineController(controller) {}

protected:
    Controller& stateMachineController;
};

// `StateName(Key)` must be declared beside the enumeration.
template <class Owner, class Key>
class StateMachineController {
public:
    using State = Key;

    virtual ~StateMachineController() = default;

    // The enumeration's zero value counts as set already, so as a default it activates nothing.
    void Initialise(Owner& owner, Key defaultState) {
        parentBehaviour = &owner;
        states.clear();
        RegisterStates();
        SetState(defaultState);
    }

    // A state may call it from any of its steps; the state set last ends up active.
    void SetState(Key state) {
        if (state == currentState) return;
        BaseStateBehaviour& next = GetState(state);
        if (activeStateBehaviour) std::exchange(activeStateBehaviour, nullptr)->OnStateDisabled();
        if (activeStateBehaviour) return;  // the old state has chosen another on its way out
        currentState = state;
        activeStateBehaviour = &next;
        next.OnStateActivated();
    }

    template <class T = BaseStateBehaviour>
    T& GetState(Key state) const {
        if (BaseStateBehaviour* found = Find(state)) return dynamic_cast<T&>(*found);
        throw std::out_of_range(fmt::format("The given key '{}' was not present in the dictionary.", StateName(state)));
    }

    Key CurrentState() const { return currentState; }
    BaseStateBehaviour* ActiveStateBehaviour() const { return activeStateBehaviour; }
    Owner& ParentBehaviour() const { return *parentBehaviour; }

protected:
    void RegisterState(std::unique_ptr<BaseStateBehaviour> behaviour, Key state) {
        if (Find(state)) {
            throw std::invalid_argument(
                fmt::format("An item with the same key has already been added. Key: {}", StateName(state)));
        }
        states.emplace_back(state, std::move(behaviour)).second->OnStateRegistered();
    }

private:
    virtual void RegisterStates() = 0;

    BaseStateBehaviour* Find(Key state) const {
        for (const auto& [key, behaviour] : states) {
            if (key == state) return behaviour.get();
        }
        return nullptr;
    }

    Key currentState{};
    std::vector<std::pair<Key, std::unique_ptr<BaseStateBehaviour>>> states;
    BaseStateBehaviour* activeStateBehaviour = nullptr;
    Owner* parentBehaviour = nullptr;
};

}  // namespace wardsim
