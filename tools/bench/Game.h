// The game as a player has it: its scenes in a real window, every frame drawn and shown. It is the window host's loop,
// with the frames counted and timed, and with ways to look about that a player does not have.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Function.h"
#include "platform/base/Math.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"

namespace wardsim {
class App;
class DesktopDevice;
class GlWindow;
}  // namespace wardsim

namespace wardsim::bench {

class Game {
public:
    static constexpr int kSteadyRate = 60;  // frames a second where game time runs by the step, not the clock

    Game(const std::string& dataFolder, glm::ivec2 size);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One frame as the window host plays it: the time since the last, then waiting for the next at the rate the game
    // asks for. Returns the main thread's CPU time for the frame, drawing and showing it included.
    double PacedFrame();
    // Game time goes on by the step, as fast as the machine goes.
    double SteppedFrame(bool drawn = true);
    void Play(double seconds, int drawEvery = 1);

    int Frames() const { return frames; }
    DrawStats Rehearse();  // all of the game's share of drawing the current view, but no pixel is filled
    Picture Shot();        // the current view as the window shows it

    // Where a player would see the hospital: its loading screen gone and a touch taken by the joystick.
    static bool AcceptsTouch();
    static bool ShowsHospital();  // the loading screen is fading, or gone
    void LoadHospital();          // throws unless it is a finished one

    // Moving the player at once, with the camera, to one of the places that Visit::Places finds.
    static void MovePlayer(Vec3 place);

private:
    static constexpr double kPreparationStepMs = 2;  // as the window host has it

    double Frame(float frameTime, bool drawn);

    std::unique_ptr<GlWindow> window;
    std::shared_ptr<DesktopDevice> device;
    std::unique_ptr<App> app;
    std::unique_ptr<Renderer> renderer;
    double lastFrameMs;
    double nextFrameMs;
    int frames = 0;
    bool preparing = true;
};

}  // namespace wardsim::bench
