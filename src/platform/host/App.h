// One run of the game. The App owns every object and all PerRun state; there is one at a time, and destroying it ends
// the run. It needs no window: hosts, tools and tests all drive it the same way, by calling Frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/Device.h"
#include "platform/scene/Template.h"
#include "platform/storage/FileSystem.h"

namespace wardsim {

struct Sdks;

class App {
public:
    struct Settings {
        std::string dataFolder;  // the player's files
        uint64_t seed = 1;
        std::shared_ptr<Device> device = std::make_shared<Device>();
        std::vector<Template> scenes;  // in build order; the first is loaded by the first frame
        std::shared_ptr<FileSystem> files = std::make_shared<FileSystem>();
        Function<void(Sdks&)>
            replaceSdks;  // given the run's stand-ins for the outside services, before their first use
    };

    explicit App(Settings settings);
    ~App();  // like a killed process, with no quit step of its own
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Everything but drawing. Throws only FatalError.
    void Frame(float frameTime);

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();  // the components' last chance to save
    bool IsQuitRequested() const { return quitRequested; }

    static App& Current();
    static void RequestQuit() { Current().quitRequested = true; }
    static Device& GetDevice() { return *Current().settings.device; }
    static const std::string& DataFolder() { return Current().settings.dataFolder; }
    static FileSystem& Files() { return *Current().settings.files; }
    static const Settings& GetSettings() { return Current().settings; }

private:
    Settings settings;
    double triggerTime = 0;   // not yet stepped
    double nextGiveBack = 0;  // unscaled time
    bool quitRequested = false;
};

}  // namespace wardsim
