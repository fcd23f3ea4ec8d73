#include "platform/host/Device.h"

#include <ctime>

#include "platform/base/Log.h"

namespace wardsim {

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
