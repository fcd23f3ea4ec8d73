/*
 * Runs the game's main loop in an SDL window. Each turn handles the waiting events, then either
 * dozes while the window is out of sight or plays a frame and sleeps until the next deadline.
 * Events reach the App as pauses, focus changes, back keys and finger input; the loop ends on a
 * close, a stop signal or the App's own wish, and the App is told to quit in each case.
 */
#include "platform/host/WindowHost.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/audio/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/host/App.h"
#include "platform/host/DesktopDevice.h"
#include "platform/host/Fingers.h"
#include "platform/host/GlWindow.h"
#include "platform/render/Renderer.h"
#include "platform/storage/DataFolderLock.h"

namespace wardsim {
namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 kDefaultSize{540, 960};
constexpr std::chrono::milliseconds kPausedPoll{50};
constexpr std::chrono::milliseconds kPreparationStep{2};  // what a piece of preparation may take at most, about

// The signal handler does nothing but set this, as little else is allowed in one; Run looks at it
// once a turn.
std::atomic<bool> stopSignalled = false;

// While it lives, a request to stop waits for the end of the frame, so that the game can save.
class StopSignals {
public:
    // Cleared before the handlers go in, so that a signal from an earlier run cannot end this one
    // at once.
    StopSignals() {
        stopSignalled = false;
        HandleWith([](int) { stopSignalled = true; });
    }
    ~StopSignals() { HandleWith(SIG_DFL); }

private:
    static void HandleWith(void (*handler)(int)) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, handler);
    }
};

class WindowHost {
public:
    explicit WindowHost(const WindowSettings& settings)
        : window(settings.title.c_str(), settings.size.value_or(kDefaultSize), !settings.size),
          device(std::make_shared<DesktopDevice>(window.Handle())),
          app({settings.dataFolder, settings.seed, device, settings.scenes}) {
        SDL_SetWindowMinimumSize(window.Handle(), WindowSettings::kLeastSide, WindowSettings::kLeastSide);
        SDL_StopTextInput();
    }

    void Run() {
        // Both start here, so the time spent on setting up is not counted in the first frame.
        lastFrame = nextFrame = Clock::now();
        while (!closed && !stopSignalled && !app.IsQuitRequested()) {
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            if (paused) {
                std::this_thread::sleep_for(kPausedPoll);
                // Moved on while paused, so the first frame after a pause gets about 50 ms at most
                // and not the whole absence.
                lastFrame = Clock::now();
            } else {
                PlayFrame();
                // Nothing sounds on the splash, and the device takes milliseconds to open: it waits for the first
                // frame to be shown.
                if (!std::exchange(isSoundOpen, true)) SoundPlayer::OpenDevice();
                SleepUntilNextFrame();
            }
        }
        app.Quit();
    }

private:
    void PlayFrame() {
        const Clock::time_point now = Clock::now();
        app.Frame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        device->ApplyWishes();
        // A still screen is left as it is, unless the window system has lost it.
        if (std::exchange(exposed, false)) {
            renderer.Draw();
        } else if (!renderer.DrawChanges()) {
            // With no swap the last picture stays up. There is then no wait for the display
            // either, and SleepUntilNextFrame alone keeps the pace.
            return;
        }
        SDL_GL_SwapWindow(window.Handle());
    }

    // Deadlines follow each other, not the waking, so that the rate holds; a late frame is not made up for. Where the
    // swap has already waited for the display, the deadline has passed.
    void SleepUntilNextFrame() {
        const int rate = device->targetFrameRate > 0 ? device->targetFrameRate : device->refreshRate;
        // At a rate of 60 the step is 16.7 ms. A frame done 10 ms after the last deadline leaves
        // 6.7 ms to spare; one done 20 ms after it makes the deadline now, with no sleep.
        nextFrame = std::max(nextFrame + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        while (preparing && Clock::now() + kPreparationStep < nextFrame) preparing = renderer.PrepareAhead();
        std::this_thread::sleep_until(nextFrame);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: closed = true; break;
            case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
            case SDL_WINDOWEVENT: HandleWindow(event.window.event); break;
            case SDL_KEYDOWN:
                if (const SDL_Keycode key = event.key.keysym.sym; key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                    // A held key repeats, and only the first press may count, or one long press
                    // would go back several times.
                    if (!event.key.repeat) Input::SendBackKey();
                }
                break;
            default: fingers.Handle(event);
        }
    }

    void HandleWindow(int change) {
        switch (change) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: device->Measure(); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: SetPaused(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
            case SDL_WINDOWEVENT_EXPOSED: exposed = true; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: app.SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // The release may happen outside this window and never arrive here, so touches are
                // ended now, before the App hears of the lost focus.
                fingers.LiftAll();
                app.SetFocused(false);
                break;
            default: break;
        }
    }

    void SetPaused(bool value) {
        // Several window events can report the same change, and the App hears of it once. From
        // here on `paused` holds the new value.
        if (std::exchange(paused, value) == value) return;
        Log::Trace("The window is {}", paused ? "out of sight" : "back");
        if (paused) fingers.LiftAll();
        app.SetPaused(paused);
    }

    // The order matters: the renderer and the device need the window, and the App needs the
    // device. They are destroyed in reverse.
    GlWindow window;
    Renderer renderer;
    std::shared_ptr<DesktopDevice> device;
    App app;
    Fingers fingers;
    Clock::time_point lastFrame;
    Clock::time_point nextFrame;
    bool paused = false;
    bool closed = false;
    bool exposed = false;
    // Stays true until PrepareAhead returns false, and is not set again after that.
    bool preparing = true;
    bool isSoundOpen = false;
};

}  // namespace

void PlayInWindow(const WindowSettings& settings) {
    // The lock is taken before the log is opened in that folder. The host is a temporary that is
    // gone by the end of its statement, so it is torn down while the lock is held and signals are
    // still caught.
    const StopSignals stopSignals;
    const DataFolderLock lock(settings.dataFolder);
    Log::Configure(settings.verbose ? Log::Level::Trace : Log::Level::Warning, settings.dataFolder + "/wardsim.log");
    Log::Info("Starting with seed {}", settings.seed);
    WindowHost(settings).Run();
}

}  // namespace wardsim
