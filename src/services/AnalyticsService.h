#pragma once

#include "platform/scene/Singleton.h"

namespace wardsim {

// Starts the primary analytics service, and the attribution tracker with it.
class AnalyticsService : public Singleton<AnalyticsService> {
public:
    bool isLogEnabled = true;

    static bool IsInitialised() { return FindInstance() && Instance().serviceInitialised; }

private:
    void OnCreate() override { BecomeLastingInstance(); }
    void OnStart() override;
    void InitialiseService();
    void Note(std::string_view line) const;

    bool serviceInitialised = false;
};

// Starts the third analytics service, to which the game sends nothing.
class TrackingAnalyticsStarter : public Component {
    void OnStart() override;
};

}  // namespace wardsim
