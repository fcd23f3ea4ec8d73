/*
 * Passes each line, under one lock, to a logger that writes to stderr and, once Configure is given
 * a path, to a file as well. Errors are also counted and the last one kept, whatever the console
 * shows.
 */
#include "platform/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <atomic>
#include <mutex>

namespace wardsim::Log {
namespace {

// 1 MiB. One older file is kept beside the current one, so together they take about 2 MiB.
constexpr size_t kMaxFileBytes = 1 << 20;

spdlog::level::level_enum ToSpdlog(Level level) {
    using namespace spdlog::level;
    // Indexed by Level's value, so the order must match that enumeration.
    return std::array{trace, info, warn, err, off}[static_cast<size_t>(level)];
}

// The sinks are the kind without locks of their own, so the mutex must be held whenever the logger
// is used.
struct State {
    std::mutex mutex;
    spdlog::logger logger{"wardsim", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::atomic<bool> tracing = false;
    int errorCount = 0;
    std::string lastError;

    State() {
        // The logger lets everything through and each sink filters for itself. Flushing at every
        // line keeps the last ones if the process crashes.
        logger.set_level(spdlog::level::trace);
        logger.flush_on(spdlog::level::trace);
        logger.sinks()[0]->set_level(spdlog::level::warn);
        logger.sinks()[0]->set_pattern("%l: %v");
    }
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

void Configure(Level consoleLevel, const std::string& filePath) {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    state.tracing = consoleLevel == Level::Trace;
    auto& sinks = state.logger.sinks();
    // Drops the file of an earlier call, and keeps stderr as sink 0.
    sinks.resize(1);
    sinks[0]->set_level(ToSpdlog(consoleLevel));
    if (filePath.empty()) return;
    try {
        sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(filePath, kMaxFileBytes, 1));
        sinks[1]->set_pattern("%Y-%m-%d %T.%e %l: %v");
    } catch (const spdlog::spdlog_ex& failure) {
        // Straight to the logger: Write would lock the mutex that is already held here.
        state.logger.warn("No log file: {}", failure.what());
    }
}

// Read without the lock, hence atomic, so that a Trace that is off costs neither locking nor
// formatting.
bool IsTracing() { return GetState().tracing; }

void Write(Level level, std::string_view line) {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    if (level == Level::Error) {
        state.errorCount++;
        state.lastError = line;
    }
    state.logger.log(ToSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
}

int ErrorCount() {
    const std::scoped_lock lock(GetState().mutex);
    return GetState().errorCount;
}

std::string LastError() {
    const std::scoped_lock lock(GetState().mutex);
    return GetState().lastError;
}

}  // namespace wardsim::Log
