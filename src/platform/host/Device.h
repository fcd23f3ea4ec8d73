#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace wardsim {

// What a run knows of the machine it is on, and what it may ask of it. As it stands this is a windowless phone that
// does nothing; a host fills in the facts and overrides the operations. Reached with App::GetDevice().
class Device {
public:
    enum class Haptic { Light, Medium, Heavy };

    virtual ~Device() = default;

    Vec2 screenSize{540, 960};  // pixels
    Vec4 safeInsets{0};         // left, bottom, right, top
    float dpi = 213;
    int refreshRate = 60;
    int memoryMegabytes = 4096;
    char decimalSeparator = '.';

    // What the game has asked for. The host and the renderer read these every frame.
    int targetFrameRate = 60;
    bool keepAwake = false;
    bool verticalSync = true;
    bool shadows = true;
    int textureMipLimit = 0;
    glm::ivec2 resolution{0};  // what the world is drawn at; zero for the screen's own

    // Inside the insets. A screen taller than 9:16 is a phone's with a camera or a notch at the top, so that much of it
    // is kept clear even when the host knows of no insets.
    Rect SafeArea() const;

    // Opens an https address. Anything else is logged and refused.
    bool OpenUrl(const std::string& url);
    virtual void Share(const std::string& /*title*/, const std::string& /*text*/) {}
    virtual void Vibrate(Haptic /*preset*/) {}
    virtual int64_t LocalTimeMicroseconds() const;  // since 1970 on the local clock

private:
    virtual void OpenCheckedUrl(const std::string& /*url*/) {}
};

}  // namespace wardsim
