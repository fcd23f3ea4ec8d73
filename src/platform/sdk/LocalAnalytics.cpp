/*
 * Writes the events of the local services to a file, one JSON object a line. The methods that send
 * an event end in Record, which opens the file, appends, flushes and closes it within the call, so
 * nothing is held between two events but the file itself. Only the primary service can be switched
 * off, and what it is told meanwhile is dropped, not queued.
 */
#include "platform/sdk/LocalAnalytics.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/host/App.h"
#include "platform/time/MainThreadQueue.h"
#include "platform/time/Time.h"

namespace wardsim {
namespace {

// 512 << 10 is 524,288 bytes. The size is tested after a line is written, so a full file is over
// the limit by no more than its last line.
constexpr std::streamoff kMaxFileSize = std::streamoff{512} << 10;

void Record(std::string_view service, std::string_view name, EventParameters parameters, EventParameters more = {}) {
    using Json = nlohmann::ordered_json;
    // The time is rounded to hundredths: 12.3456 becomes 12.35. The ordered JSON type keeps the
    // keys in the order in which they are written here.
    Json line{{"time", std::round(Time::UnscaledNow() * 100) / 100}, {"service", service}, {"event", name}};
    for (const EventParameters list : {parameters, more}) {
        for (const EventParameter& parameter : list) {
            std::visit([&](auto value) { line["parameters"][std::string(parameter.name)] = value; }, parameter.value);
        }
    }

    const std::string path = App::DataFolder() + "/events.jsonl";
    std::ofstream file(path, std::ios::app);
    // With the replace handler, bytes that are not UTF-8 become the replacement character, where
    // the default would throw. The flush brings a write error out before the two tests below.
    file << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    if (!file) Log::Warning("Cannot add the event {} to {}", name, path);
    // After a failed write tellp gives -1, so nothing is renamed. The rename takes the place of an
    // older events.old.jsonl, which keeps the events to two files.
    if (file.tellp() > kMaxFileSize) std::rename(path.c_str(), (App::DataFolder() + "/events.old.jsonl").c_str());
}

}  // namespace

void LocalPrimaryAnalytics::CheckDependencies(Function<void(int)> done) {
    // The status is copied into the task, so the answer does not need this object to be alive
    // still, and `done` never runs inside the call.
    MainThreadQueue::Shared().Post([done = std::move(done), answer = status] { done(answer); });
}

void LocalPrimaryAnalytics::LogEvent(std::string_view name, EventParameters parameters) {
    if (collects) Record("primary", name, parameters);
}

void LocalEventAnalytics::SendCustomEvent(std::string_view name, std::string_view data) {
    if (data.empty()) {
        Record("events", name, {});
    } else {
        Record("events", name, {{"data", data}});
    }
}

void LocalEventAnalytics::SendProgressionEvent(Progression status, std::string_view environment,
                                               std::string_view stage) {
    const std::string_view statusName = status == Progression::Started ? "Started" : "Completed";
    Record("events", "progression", {{"status", statusName}, {"environment", environment}, {"stage", stage}});
}

void LocalTrackingAnalytics::Initialise() { Log::Trace("Tracking analytics started"); }

void LocalAttribution::Start(std::string_view /*key*/, std::string_view /*storeId*/, bool /*debug*/,
                             Listener& listener) {
    listener.OnConversionDataSuccess(R"({"status":"organic"})");
}

void LocalAttribution::RecordAdRevenue(const AdRevenue& record, EventParameters extras) {
    Record("attribution", "ad_revenue",
           {{"network", record.network},
            {"mediation", record.mediation},
            {"revenue", record.revenue},
            {"currency", record.currency}},
           extras);
}

void LocalAttribution::SendEvent(std::string_view name, EventParameters parameters) {
    Record("attribution", name, parameters);
}

}  // namespace wardsim
