// The content of the save file as plain values, and its bytes: one MS-NRBF stream with the root, an array of its slots
// and a list of the same slots. The array is the one that is read back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wardsim {

struct SavedDataContainer {
    int32_t hash = 0;
    std::optional<std::string> json;  // as of the last flush in which the slot was in use
    bool restored = false;            // its live object exists in this run

    bool operator==(const SavedDataContainer&) const = default;
};

struct GlobalSave {
    int32_t levelId = 0;
    std::vector<SavedDataContainer> saveObjects;
    float gameTime = 0;
    int64_t lastExitTime = 0;  // microseconds since 1970 on the local clock
    float lastFlushTime = 0;
    float time = 0;

    // For development.
    void SetGameTimeAhead() { gameTime = 10'000; }
    void SetGameTimeBehind() { gameTime = -10'000; }

    std::string Serialize() const;

    // Takes any bytes: throws std::runtime_error for those that are not a save.
    static GlobalSave Deserialize(std::string_view bytes);
};

}  // namespace wardsim
