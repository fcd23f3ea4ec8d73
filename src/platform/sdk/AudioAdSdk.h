#pragma once

#include <string>
#include <string_view>

#include "platform/base/Function.h"
#include "platform/base/Math.h"

namespace wardsim {

// Ads that are heard while the game goes on, marked by an icon or a banner. Main thread only.
class AudioAdSdk {
public:
    enum class Format { Icon, Banner, RewardedIcon, RewardedBanner };
    enum class Position { TopLeft, BottomCentre, BottomRight };

    struct Placement {
        Format format;
        std::string id;
        Position position;
        Vec2 offset{0};
        int size = 0;
    };

    virtual ~AudioAdSdk() = default;
    virtual void SetDebugLog(bool enabled) = 0;
    virtual void Initialise(std::string_view applicationKey, Function<void(bool succeeded)> done) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void SetPaused(bool paused) = 0;

    // There is at most one placement of a format. The others do nothing for a format that has none.
    virtual void CreatePlacement(const Placement& placement) = 0;
    virtual void Show(Format format) = 0;
    virtual bool IsPlaying(Format format) const = 0;
    virtual void Remove(Format format) = 0;
};

}  // namespace wardsim
