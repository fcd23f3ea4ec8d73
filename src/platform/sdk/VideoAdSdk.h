#pragma once

#include <string>
#include <string_view>

#include "platform/base/Function.h"

namespace wardsim {

struct AdImpression {
    std::string networkName;
    std::string adUnitId;
    std::string adFormat;
    double revenue = 0;  // dollars
};

// The ad mediation service. Call it on the main thread; its events may come on any, until it is destroyed or stopped.
class VideoAdSdk {
public:
    struct Events {
        Action onInitialised;
        Action onReward;
        Action onHidden;  // ends every Show, whether or not anything could be shown
        Function<void(const AdImpression&)> onRevenuePaid;
    };

    virtual ~VideoAdSdk() = default;
    virtual std::string_view PlatformName() const = 0;
    virtual void SetUserConsent(bool granted) = 0;
    virtual void Start(std::string_view sdkKey, Events events) = 0;
    virtual void Stop() = 0;  // no event is raised once this returns

    virtual void LoadRewarded(std::string_view adUnitId) = 0;
    virtual bool IsRewardedReady(std::string_view adUnitId) = 0;
    virtual void ShowRewarded(std::string_view adUnitId) = 0;
};

}  // namespace wardsim
