/*
 * Serves configuration values from a JSON file in three steps. Fetch reads the file on a worker
 * thread, Finish puts the values into `fetched` on the main thread, and GetValue sees them only
 * after Activate. A failed fetch leaves both sets of values as they were.
 */
#include "platform/sdk/LocalRemoteConfig.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include "platform/host/App.h"
#include "platform/time/MainThreadQueue.h"

namespace wardsim {
namespace {

std::optional<LocalRemoteConfig::Values> ReadValues(FileSystem& files, const std::string& path) {
    try {
        const auto json = nlohmann::json::parse(files.Read(path).value_or(""));
        if (!json.is_object()) return std::nullopt;
        LocalRemoteConfig::Values values;
        for (const auto& [key, value] : json.items()) {
            // One nested object or array rejects the whole file, so a fetch never delivers half of
            // its values.
            if (value.is_structured()) return std::nullopt;
            // A text is stored without its quotes, anything else as JSON writes it: true becomes
            // "true" and 2.5 becomes "2.5".
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        return values;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void LocalRemoteConfig::Fetch(Function<void(Outcome)> done) {
    lastFetch = {};
    // The posted task gets its own copy of the shared future, so a second Fetch that replaces
    // `worker` does not change the first one's result.
    worker =
        std::async(std::launch::async, ReadValues, std::ref(App::Files()), App::DataFolder() + "/remote-config.json");

    // The next frame waits for the worker, if it must, so that the values arrive in the same frame of every run.
    MainThreadQueue::Shared().Post([this, result = worker, done = std::move(done)] { done(Finish(result.get())); });
}

RemoteConfigSdk::Outcome LocalRemoteConfig::Finish(const std::optional<Values>& result) {
    if (!result) {
        lastFetch = {.status = Status::Failure, .reason = FailureReason::Error};
        return Outcome::Failed;
    }
    // gmtime adds no time zone to a time that is local already: 90'000'000 microseconds are 90
    // seconds, written as 1970-01-01 00:01:30.
    const std::time_t now = App::GetDevice().LocalTimeMicroseconds() / 1'000'000;
    lastFetch = {.status = Status::Success, .fetchTime = fmt::format("{:%F %T}", fmt::gmtime(now))};
    fetched = *result;
    return Outcome::Completed;
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
    const auto found = active.find(key);
    return found == active.end() ? "" : found->second;
}

}  // namespace wardsim
