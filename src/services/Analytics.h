// What the game reports. There are two services: the primary one takes logged events, the event-analytics one takes
// custom and progression events.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/sdk/AnalyticsSdk.h"

namespace wardsim::Analytics {

using Progression = EventAnalyticsSdk::Progression;

void LogEvent(std::string_view name, std::initializer_list<EventParameter> parameters = {});
void SendCustomEvent(std::string_view name, std::string_view data = {});  // data is like "Zone=1;ChairUnlocked=2;"
void SendProgressionEvent(Progression status, std::string_view environment, std::string_view stage);
void SendToBoth(std::string_view name);  // LogEvent, then SendCustomEvent

}  // namespace wardsim::Analytics
