// Handles to objects and components. A handle is a slot index and the generation the slot had when the handle was
// made; freeing the slot raises its generation, so old handles read as null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace wardsim {

struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never live

    bool IsLive() const { return generations[index] == generation; }
    friend bool operator==(Handle, Handle) = default;

    static Handle Acquire();
    void Release() const;

private:
    static const uint32_t* generations;
};

// The base of everything a Ref can point to.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { handle.Release(); }

    Handle GetHandle() const { return handle; }

private:
    Handle handle = Handle::Acquire();
};

[[noreturn]] void ThrowNullRef(const char* function);

// A pointer that turns null when its target is destroyed. Following a null one throws, which ends the callback and is
// logged. T may be incomplete where the Ref is only declared, and may be an interface that a component implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : pointer(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Entity, U>) {
            handle = target->GetHandle();
        } else {
            handle = dynamic_cast<const Entity&>(*target).GetHandle();
        }
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return handle.IsLive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!handle.IsLive()) [[unlikely]]
            ThrowNullRef(__PRETTY_FUNCTION__);
        return pointer;
    }

private:
    T* pointer = nullptr;
    Handle handle;
};

}  // namespace wardsim
