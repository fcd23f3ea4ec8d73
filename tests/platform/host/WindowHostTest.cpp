/*
 * Runs the window host for a few frames with a component that pushes SDL events and a signal at
 * it, then compares a text record of what came back. What is pushed in one frame is heard later,
 * so the component reads input before it acts and counts frames to space its acts out.
 */
#include "platform/host/WindowHost.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <csignal>

#include "platform/base/Log.h"
#include "platform/host/Input.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

void PushWindowEvent(Uint8 change) {
    // SDL copies the event into its queue, so a local is enough.
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
    SDL_PushEvent(&event);
}

// Plays the user, one act a frame, and writes down what reaches the game.
class User : public Component {
public:
    explicit User(std::vector<std::string>& heard) : heard(heard) {}

private:
    void OnUpdate() override {
        for (const PointerEvent& event : Input::Events()) {
            const char* phase = event.phase == PointerEvent::Phase::Up ? "up" : "down";
            heard.push_back(fmt::format("{} {:.0f},{:.0f}", phase, event.position.x, event.position.y));
        }
        if (Input::WasBackPressed()) heard.emplace_back("back");

        if (frame == 0) {
            const Uint32 window = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
            SDL_Event press{
                .button = {
                    .type = SDL_MOUSEBUTTONDOWN, .windowID = window, .button = SDL_BUTTON_LEFT, .x = 50, .y = 100}};
            SDL_Event escape{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
            SDL_PushEvent(&press);
            SDL_PushEvent(&escape);
        }
        if (frame == 1) PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        // Unhandled, SIGTERM would end the process, so reaching "quit" shows that the host catches
        // it.
        if (frame == 2) std::raise(SIGTERM);
        frame++;
    }

    void OnApplicationPause(bool paused) override {
        heard.emplace_back(paused ? "paused" : "resumed");
        // Nothing else in the test brings the window back.
        if (paused) PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    }

    void OnApplicationQuit() override { heard.emplace_back("quit"); }

    std::vector<std::string>& heard;
    int frame = 0;
};

TEST(WindowHostTest, PassesOnInputLiftsTheFingerWhenMinimisedAndQuitsCleanlyOnASignal) {
    // Both drivers have to be chosen before SDL starts; with them the test needs no display or
    // sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder folder;
    std::vector<std::string> heard;
    PlayInWindow({.dataFolder = folder.Path(), .size = glm::ivec2(200, 400), .scenes = {{"Test", [&](Object& root) {
                                                                                             root.Add<User>(heard);
                                                                                         }}}});
    // SDL counts y from the top, the game from the bottom: 400 - 100 = 300. No button release is
    // pushed, so the "up" stems from minimising.
    EXPECT_THAT(heard, testing::ElementsAre("down 50,300", "back", "paused", "resumed", "up 50,300", "quit"));
}

}  // namespace
}  // namespace wardsim
