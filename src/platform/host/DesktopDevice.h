// A window standing in for a phone: its facts, and the nearest that a desktop has to sharing, links and haptics.
#pragma once

#include <optional>

#include "platform/host/Device.h"

struct SDL_Window;

namespace wardsim {

class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(SDL_Window* window);
    ~DesktopDevice() override;

    void Measure();      // after the window has changed size or display
    void ApplyWishes();  // what the game has asked for since the last call

    void Share(const std::string& title, const std::string& text) override;
    void Vibrate(Haptic preset) override;

private:
    void OpenCheckedUrl(const std::string& url) override;

    SDL_Window* window;
    std::optional<bool> appliedVerticalSync;
    std::optional<bool> appliedKeepAwake;
};

}  // namespace wardsim
