// Plays a run in a window, until the window is closed, a signal asks it to stop, or the game quits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Template.h"

namespace wardsim {

struct WindowSettings {
    static constexpr int kLeastSide = 120;
    static constexpr int kGreatestSide = 8192;

    std::string title;
    std::string dataFolder;
    std::optional<glm::ivec2> size;  // without one, a portrait window that fits the screen
    uint64_t seed = 1;
    bool verbose = false;
    std::vector<Template> scenes;
};

void PlayInWindow(const WindowSettings& settings);  // throws FatalError

}  // namespace wardsim
