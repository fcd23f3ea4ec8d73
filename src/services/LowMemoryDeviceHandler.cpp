/*
 * After a scene load, compares the device's memory with the limit and, at or below it, raises the
 * low-memory flag and cuts the graphics settings.
 */
#include "services/LowMemoryDeviceHandler.h"

#include "platform/base/Log.h"
#include "platform/host/App.h"
#include "platform/scene/Scenes.h"

namespace wardsim {

void LowMemoryDeviceHandler::OnCreate() {
    if (BecomeLastingInstance()) Scenes::OnLoaded().Add(*this, [this](Name, Scenes::Mode) { CheckDevice(); });
}

void LowMemoryDeviceHandler::CheckDevice() {
    Device& device = App::GetDevice();
    Log::Trace("New Scene Loaded{}", device.memoryMegabytes);
    if (device.memoryMegabytes > ramLimit) return;

    isLowMemory = true;
    // Keeps the screen's proportions: 2400 by 1200 becomes 1120 by 560. It starts from screenSize,
    // not resolution, so repeated loads do not shrink the picture further.
    const float width = device.screenSize.x / device.screenSize.y * static_cast<float>(leastScreenResolution);
    device.resolution = {static_cast<int>(width), leastScreenResolution};
    Log::Info("Low memory: drawing at ({}, {})", device.resolution.x, device.resolution.y);
    device.shadows = false;
    device.textureMipLimit = 1;
    device.verticalSync = false;
}

}  // namespace wardsim
