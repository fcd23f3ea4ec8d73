#pragma once

#include "platform/storage/Preferences.h"
#include "services/Analytics.h"

namespace wardsim {

// Logs an event once for each installation; a preference of the same name remembers it.
inline void ReportFirstTime(std::string_view happening) {
    if (Preferences::GetInt(happening) != 0) return;
    Preferences::SetInt(happening, 1);
    Analytics::LogEvent(happening);
}

}  // namespace wardsim
