#include "platform/base/Guarded.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"

namespace wardsim {
namespace {

PerRun<std::exception_ptr> fatalError;

}  // namespace

void ReportCurrentException() {
    try {
        throw;
    } catch (const FatalError&) {
        if (!*fatalError) *fatalError = std::current_exception();
    } catch (const std::exception& exception) {
        // What goes wrong in the wake of a fatal error would only bury its one line.
        if (!*fatalError) Log::Error("{}", exception.what());
    }
}

void RethrowFatalError() {
    if (*fatalError) std::rethrow_exception(*fatalError);
}

}  // namespace wardsim
