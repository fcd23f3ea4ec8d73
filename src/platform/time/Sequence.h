// Timed sequences: coroutines that a component starts with Start(), and that wait in game time.
//
//     Sequence Kiosk::Serve(Ref<Customer> customer) {   // take arguments by value: they outlive the caller
//         co_await Seconds(serveDuration);
//         co_await Wave();                               // another Sequence, run to its end
//         while (!IsFree()) co_await NextFrame();
//     }
//
// Write them as functions, never as capturing lambdas, whose captures die with the statement.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace wardsim {

// Every wait lasts at least until the next pass of its kind.
struct Wait {
    enum class Kind { Scaled, Unscaled, NextFrame, EndOfFrame };
    Kind kind;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

inline Wait Seconds(float seconds) { return {Wait::Kind::Scaled, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::Unscaled, seconds}; }
inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

class [[nodiscard]] Sequence {
public:
    struct promise_type {
        struct ResumeCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { exception = std::current_exception(); }

        // Frames are recycled, so starting a sequence seldom allocates.
        static void* operator new(size_t size);
        static void operator delete(void* frame, size_t size);

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Sequence& operator=(Sequence other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Sequence() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        coroutine.promise().caller = caller;
        return coroutine;
    }
    void await_resume() const {
        if (coroutine.promise().exception) std::rethrow_exception(coroutine.promise().exception);
    }

private:
    friend class SequenceRunner;
    explicit Sequence(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

class SequenceHandle {
public:
    SequenceHandle() = default;

    bool IsRunning() const;
    void Stop() const;  // a sequence that stops itself runs on to its next wait

private:
    friend class SequenceRunner;
    SequenceHandle(uint32_t index, uint64_t serial) : index(index), serial(serial) {}

    uint32_t index = 0;
    uint64_t serial = 0;
};

}  // namespace wardsim
