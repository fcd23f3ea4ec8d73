#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/base/Function.h"
#include "platform/scene/Ref.h"

namespace wardsim {

// A multicast callback. Raising it calls the listeners it had at that moment, in the order they were added, except
// those whose owner has been destroyed. A listener added twice is called twice.
template <class... Args>
class Event {
public:
    using Callback = Function<void(Args...)>;

    void Add(const Entity& owner, Callback callback) { Edit().push_back({owner.GetHandle(), std::move(callback)}); }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner& owner, Method method) {
        Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    // Removes every listener of this owner.
    void Remove(const Entity& owner) {
        if (listeners) std::erase_if(Edit(), [&](const Listener& l) { return l.owner == owner.GetHandle(); });
    }
    void Clear() { listeners = nullptr; }
    bool HasListeners() const { return listeners && !listeners->empty(); }

    void operator()(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner.IsLive()) listener.callback(args...);
        }
    }

private:
    struct Listener {
        Handle owner;
        Callback callback;
    };

    // The list is copied only when it is changed in the middle of a raise.
    std::vector<Listener>& Edit() {
        if (!listeners) listeners = std::make_shared<std::vector<Listener>>();
        if (listeners.use_count() > 1) listeners = std::make_shared<std::vector<Listener>>(*listeners);
        std::erase_if(*listeners, [](const Listener& l) { return !l.owner.IsLive(); });
        return *listeners;
    }

    std::shared_ptr<std::vector<Listener>> listeners;
};

}  // namespace wardsim
