#pragma once

namespace wardsim {

namespace detail {
void AtEndOfRun(void (*reset)(void*), void* holder);
void EndRun();
}  // namespace detail

// The only kind of mutable static in the program. The value is made on first use and dropped when the App ends, so
// that one process can play any number of runs.
//
//     static inline PerRun<bool> hasBeenShown;   if (!*hasBeenShown) ...
//     namespace { PerRun<State> state; }         state->count++;
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() {
        if (!value) [[unlikely]] {
            value = new T();
            detail::AtEndOfRun(&Reset, this);
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    static void Reset(void* holder) {
        T*& value = static_cast<PerRun*>(holder)->value;
        delete value;
        value = nullptr;
    }

    T* value = nullptr;
};

}  // namespace wardsim
