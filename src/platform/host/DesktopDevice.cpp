/*
 * Fills in Device's facts from SDL and the user's locale, and serves its requests through the
 * clipboard, the system's link handler and the joysticks. The constructor reads memory and decimal
 * separator once, then calls Measure for whatever depends on the window. ApplyWishes compares the
 * game's wishes with those last applied, and calls SDL only for a change.
 */
#include "platform/host/DesktopDevice.h"

#include <SDL.h>
#include <langinfo.h>

#include <array>
#include <clocale>
#include <utility>

#include "platform/base/Log.h"

namespace wardsim {
namespace {

// A window whose shorter side is 540 pixels gets 540 / 2.535, about 213 dots per inch.
constexpr float kPhoneWidthInches = 2.535f;

// Read without making it the process's locale, under which files would be written with it too.
char UsersDecimalSeparator() {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale) return '.';
    const bool isComma = nl_langinfo_l(RADIXCHAR, locale)[0] == ',';
    freelocale(locale);
    return isComma ? ',' : '.';
}

}  // namespace

DesktopDevice::DesktopDevice(SDL_Window* window) : window(window) {
    memoryMegabytes = SDL_GetSystemRAM();
    decimalSeparator = UsersDecimalSeparator();
    Measure();
    // A failure here costs only the rumble: Vibrate then finds no joysticks.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) Log::Info("No rumble: {}", SDL_GetError());
}

DesktopDevice::~DesktopDevice() { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }

void DesktopDevice::Measure() {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    // At least one pixel each way, which also keeps dpi above zero.
    screenSize = glm::max(pixels, 1);

    // By a monitor's own density every window would count as a tablet.
    dpi = std::min(screenSize.x, screenSize.y) / kPhoneWidthInches;

    SDL_DisplayMode mode;
    // SDL gives a rate of 0 when it does not know it, and the previous value then stays.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0) {
        refreshRate = mode.refresh_rate;
    }
}

void DesktopDevice::ApplyWishes() {
    // Both applied values start empty, and an empty optional differs from true and false alike, so
    // the first call applies both wishes.
    if (std::exchange(appliedVerticalSync, verticalSync) != verticalSync) SDL_GL_SetSwapInterval(verticalSync ? 1 : 0);
    if (std::exchange(appliedKeepAwake, keepAwake) != keepAwake) {
        keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

void DesktopDevice::Share(const std::string& /*title*/, const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

void DesktopDevice::Vibrate(Haptic preset) {
    struct Pulse {
        Uint16 strength;
        Uint32 milliseconds;
    };
    // Indexed by Haptic, so the order must stay Light, Medium, Heavy.
    constexpr std::array kPulses{Pulse{0x3000, 25}, Pulse{0x7000, 45}, Pulse{0xd000, 80}};
    const Pulse pulse = kPulses[static_cast<size_t>(preset)];
    for (int i = 0; i < SDL_NumJoysticks(); i++) {
        // A pad opened by an earlier call is found again by its instance id, so each is opened
        // once.
        SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (!pad) pad = SDL_JoystickOpen(i);  // closed with the subsystem
        if (pad) SDL_JoystickRumble(pad, pulse.strength, pulse.strength, pulse.milliseconds);
    }
}

void DesktopDevice::OpenCheckedUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace wardsim
