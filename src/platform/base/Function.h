// A std::function with room for a few handles and vectors, so that ordinary tweens and callbacks never allocate.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace wardsim {

template <class Signature>
class Function;

// `operations` tells both whether there is a callable and which type lies in `storage`: the bytes
// may be touched only through it, and only while it is not null.
template <class Result, class... Args>
class Function<Result(Args...)> {
public:
    Function() = default;
    Function(std::nullptr_t) {}

    // Leaves out Function itself, so that copying one never wraps it in another. F& is tested
    // because the stored callable is called as an lvalue.
    template <class F>
        requires(!std::is_same_v<F, Function> && std::is_invocable_r_v<Result, F&, Args...>)
    Function(F callable) {
        if constexpr (sizeof(F) <= kCapacity && alignof(F) <= alignof(void*)) {
            Store(std::move(callable));
        } else {
            // The shared pointer fits where the callable does not. Copies of the function then
            // share one callable and its state, while a small callable is copied with each.
            Store([boxed = std::make_shared<F>(std::move(callable))](Args... args) -> Result {
                return (*boxed)(std::forward<Args>(args)...);
            });
        }
    }

    Function(const Function& other) : operations(other.operations) {
        if (operations) operations->copy(other.storage, storage);
    }
    Function(Function&& other) noexcept { Take(other); }
    // The argument is complete before Reset runs, so assigning a function to itself works, and a
    // copy that throws leaves this one as it was.
    Function& operator=(Function other) noexcept {
        Reset();
        Take(other);
        return *this;
    }
    ~Function() { Reset(); }

    explicit operator bool() const { return operations != nullptr; }

    // Calling an empty function does nothing when there is no result to give.
    Result operator()(Args... args) const {
        // With a result to give there is no such check: test the function before calling it.
        if constexpr (std::is_void_v<Result>) {
            if (!operations) return;
        }
        return operations->call(storage, std::forward<Args>(args)...);
    }

private:
    static constexpr size_t kCapacity = 56;

    struct Operations {
        Result (*call)(void*, Args&&...);
        void (*copy)(const void*, void*);
        void (*move)(void*, void*);
        void (*destroy)(void*);
    };

    template <class F>
    void Store(F callable) {
        // One table for each F, whose entries cast the raw bytes back to that type.
        static constexpr Operations kOperations{
            [](void* f, Args&&... args) -> Result {
                return static_cast<Result>((*static_cast<F*>(f))(std::forward<Args>(args)...));
            },
            [](const void* from, void* to) { new (to) F(*static_cast<const F*>(from)); },
            [](void* from, void* to) { new (to) F(std::move(*static_cast<F*>(from))); },
            [](void* f) { static_cast<F*>(f)->~F(); }};
        new (storage) F(std::move(callable));
        operations = &kOperations;
    }

    // This function must be empty, or its callable would be overwritten without being destroyed.
    // The other ends up empty.
    void Take(Function& other) {
        operations = other.operations;
        if (operations) operations->move(other.storage, storage);
        other.Reset();
    }

    void Reset() {
        // Emptied before the callable is destroyed, so a destructor that reaches back here finds
        // nothing to destroy again.
        if (const Operations* old = std::exchange(operations, nullptr)) old->destroy(storage);
    }

    const Operations* operations = nullptr;
    // Mutable so that the const call operator can run a callable that changes its own captures.
    alignas(void*) mutable std::byte storage[kCapacity];
};

using Action = Function<void()>;

}  // namespace wardsim
