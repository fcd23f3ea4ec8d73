// The stand-ins for the analytics and attribution services: one JSON line an event, in events.jsonl. When that file is
// full it becomes events.old.jsonl and a new one begins.
#pragma once

#include "platform/sdk/AnalyticsSdk.h"

namespace wardsim {

class LocalPrimaryAnalytics : public PrimaryAnalyticsSdk {
public:
    explicit LocalPrimaryAnalytics(int status = kAvailable) : status(status) {}

    void CheckDependencies(Function<void(int)> done) override;
    void SetCollectionEnabled(bool enabled) override { collects = enabled; }
    void LogEvent(std::string_view name, EventParameters parameters) override;

private:
    int status;
    bool collects = true;
};

class LocalEventAnalytics : public EventAnalyticsSdk {
public:
    void SendCustomEvent(std::string_view name, std::string_view data) override;
    void SendProgressionEvent(Progression status, std::string_view environment, std::string_view stage) override;
};

class LocalTrackingAnalytics : public TrackingAnalyticsSdk {
public:
    void Initialise() override;
};

class LocalAttribution : public AttributionSdk {
public:
    void Start(std::string_view key, std::string_view storeId, bool debug, Listener& listener) override;
    void StartAdRevenue(bool /*debug*/) override {}
    void RecordAdRevenue(const AdRevenue& record, EventParameters extras) override;
    void SendEvent(std::string_view name, EventParameters parameters) override;
};

}  // namespace wardsim
