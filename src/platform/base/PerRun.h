#pragma once

namespace wardsim {

namespace detail {
void AtEndOfRun(void (*reset)(void*), void* holder);
void EndRun();
}  // namespace detail

// The one home for static state that a run can observe. The value is made on first use and dropped when the App ends,
// so that one process can play any number of runs. Only tables and caches that change no outcome may outlast a run.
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
