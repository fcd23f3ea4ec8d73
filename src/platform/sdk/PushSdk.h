#pragma once

#include <string_view>

#include "platform/scene/Event.h"

namespace wardsim {

// Push messages. A real service raises these on the main thread; as it stands, only a test does.
class PushSdk {
public:
    virtual ~PushSdk() = default;

    Event<std::string_view> onTokenReceived;
    Event<std::string_view> onMessageReceived;  // with the sender
};

}  // namespace wardsim
