// The persistent key-value store, kept in prefs.json. Every change is written at once, by a worker, so that no frame
// waits for the disk. A key that is missing, or holds another type, reads as the fallback; a broken file is set aside.
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Event.h"

namespace wardsim::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
std::vector<std::string> Keys();
void WaitForWrite();

Event<std::string_view>& OnChanged();  // with the key that was set to a new value, or deleted

}  // namespace wardsim::Preferences
