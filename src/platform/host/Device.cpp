/*
 * Works out the part of the screen to keep controls in, passes only https addresses on to the
 * host's override, and reads the wall clock in local time.
 */
#include "platform/host/Device.h"

#include <algorithm>
#include <ctime>

#include "platform/base/Log.h"

namespace wardsim {

Rect Device::SafeArea() const {
    constexpr float kTallTopShare = 0.04f, kTallestUsual = 16.0f / 9;
    // The margin forgives rounding to whole pixels. At 1080 by 2400 the ratio is 2.22, so without
    // insets the top 96 pixels are kept clear.
    const bool isTall = screenSize.x > 0 && screenSize.y / screenSize.x > kTallestUsual + 0.01f;
    const float top = std::max(safeInsets.w, isTall ? screenSize.y * kTallTopShare : 0.0f);
    return {{safeInsets.x, safeInsets.y}, screenSize - Vec2(safeInsets.z, top)};
}

bool Device::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://")) {
        Log::Warning("Not opening \"{}\": it is not an https address", url);
        return false;
    }
    OpenCheckedUrl(url);
    return true;
}

int64_t Device::LocalTimeMicroseconds() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return (int64_t{now.tv_sec} + local.tm_gmtoff) * 1'000'000 + now.tv_nsec / 1000;
}

}  // namespace wardsim
