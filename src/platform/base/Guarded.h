#pragma once

#include <exception>
#include <stdexcept>

namespace wardsim {

// A fault that the game cannot play on from, such as a broken asset. The host prints its one line and exits.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Logs the exception being handled. A FatalError is kept instead, and thrown again when the frame ends.
void ReportCurrentException();
void RethrowFatalError();

// Every call from the platform into the game goes through here: an exception ends only the callback it came from.
template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace wardsim
