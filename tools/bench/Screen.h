// Where the benchmark's windows open: the user's display, or where there is none, a virtual X screen of its own that
// lives as long as this does.
#pragma once

#include <sys/types.h>

#include "platform/base/Math.h"

namespace wardsim::bench {

class Screen {
public:
    explicit Screen(glm::ivec2 largestWindow);  // throws when there is no display and none can be made
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

private:
    pid_t server = 0;
};

}  // namespace wardsim::bench
