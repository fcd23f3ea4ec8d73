#pragma once

#include "platform/scene/Singleton.h"

namespace wardsim {

// Lowers the graphics settings of a small device at every scene load, and tells the game to skip its effects.
class LowMemoryDeviceHandler : public Singleton<LowMemoryDeviceHandler> {
public:
    int ramLimit = 2048;              // megabytes
    int leastScreenResolution = 560;  // pixels of height

    static bool IsLowMemory() { return FindInstance() && Instance().isLowMemory; }

private:
    void OnCreate() override;
    void CheckDevice();

    bool isLowMemory = false;
};

}  // namespace wardsim
