// The outside services that the game reports to. Call them on the main thread; they call back there too.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/Function.h"

namespace wardsim {

// The name and a text value are views, and EventParameters is an initializer_list that owns
// nothing, so a list is good only for the call it is written in. A service that keeps an event has
// to copy the texts.
struct EventParameter {
    std::string_view name;
    // An int fits neither alternative, as int to double narrows, so a count has to be cast to
    // double first.
    std::variant<std::string_view, double> value;
};
using EventParameters = std::initializer_list<EventParameter>;

class PrimaryAnalyticsSdk {
public:
    static constexpr int kAvailable = 0;
    static constexpr int kUnavailable = 7;
    static constexpr std::string_view kLoginEvent = "login";

    virtual ~PrimaryAnalyticsSdk() = default;
    virtual void CheckDependencies(Function<void(int status)> done) = 0;  // answers on a later frame
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, EventParameters parameters) = 0;
};

class EventAnalyticsSdk {
public:
    enum class Progression { Started, Completed };

    virtual ~EventAnalyticsSdk() = default;
    virtual void SendCustomEvent(std::string_view name, std::string_view data) = 0;
    virtual void SendProgressionEvent(Progression status, std::string_view environment, std::string_view stage) = 0;
};

// Gathers its own data once started.
class TrackingAnalyticsSdk {
public:
    virtual ~TrackingAnalyticsSdk() = default;
    virtual void Initialise() = 0;
};

class AttributionSdk {
public:
    // Start takes the listener by reference, and LocalAttribution answers before Start returns, so
    // a listener has to be fully set up before that call.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnConversionDataSuccess(std::string_view conversionData) = 0;
        virtual void OnConversionDataFail(std::string_view error) = 0;
        virtual void OnAppOpenAttribution(std::string_view attributionData) = 0;
        virtual void OnAppOpenAttributionFailure(std::string_view error) = 0;
    };

    // The texts are views: whoever fills the record keeps them alive during RecordAdRevenue.
    struct AdRevenue {
        std::string_view network;
        std::string_view mediation;
        double revenue;
        std::string_view currency;
    };

    virtual ~AttributionSdk() = default;
    virtual void Start(std::string_view key, std::string_view storeId, bool debug, Listener& listener) = 0;
    virtual void StartAdRevenue(bool debug) = 0;
    // In LocalAttribution the extras land beside the fields of the record, and an extra called
    // "currency" would replace the record's own.
    virtual void RecordAdRevenue(const AdRevenue& record, EventParameters extras) = 0;
    virtual void SendEvent(std::string_view name, EventParameters parameters) = 0;
};

}  // namespace wardsim
