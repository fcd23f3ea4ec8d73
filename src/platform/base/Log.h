#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

namespace wardsim::Log {

enum class Level { Trace, Info, Warning, Error, Off };

// Lines from `consoleLevel` up go to stderr. With a path, everything from Info up (Trace, if that is the console's
// level) also goes to that size-capped file.
void Configure(Level consoleLevel, const std::string& filePath = {});
bool IsTracing();
void Write(Level level, std::string_view line);  // safe from any thread

// For tests and tools: the errors logged by this process so far.
int ErrorCount();
std::string LastError();

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
    if (IsTracing()) Write(Level::Trace, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace wardsim::Log
