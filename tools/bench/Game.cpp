/*
 * Runs the game's loop in a window of its own. Frame is the one step that takes events, advances
 * the app, draws and swaps; the paced and the stepped way differ in where the frame time comes
 * from and whether they wait, and they share two clock marks so that a trial can change from one
 * to the other. Rehearse and Shot draw the current state without advancing the game.
 */
#include "bench/Game.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "autoplay/Hospital.h"
#include "bench/Meters.h"
#include "core/CameraController.h"
#include "core/GameLoadingController.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/host/App.h"
#include "platform/host/DesktopDevice.h"
#include "platform/host/GlWindow.h"
#include "platform/host/Screenshot.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/JoystickBase.h"
#include "platform/ui/PointerRouter.h"
#include "player/PlayerBehavior.h"
#include "scenes/GameScenes.h"

namespace wardsim::bench {
namespace {

void SnapCamera() {
    const VirtualCamera::View view = CameraController::GetCamera(CameraType::Main).virtualCamera->Advance(0, true);
    Camera::Main()->GetObject().SetPose(view.position, view.rotation);
}

}  // namespace

// Members are built in the order the class declares them, which counts here: the device takes the
// window's handle, the app takes the device, and nextFrameMs copies lastFrameMs.
Game::Game(const std::string& dataFolder, glm::ivec2 size)
    : window(std::make_unique<GlWindow>("Wardsim", size, /*shrinkToFit=*/false)),
      device(std::make_shared<DesktopDevice>(window->Handle())),
      app(std::make_unique<App>(App::Settings{.dataFolder = dataFolder, .device = device, .scenes = GameScenes()})),
      renderer(std::make_unique<Renderer>()),
      lastFrameMs(ClockMs()),
      nextFrameMs(lastFrameMs) {}

Game::~Game() {
    app->Quit();
    // Done by hand, because members go in reverse order and the renderer would otherwise be gone
    // before the app.
    app.reset();
}

double Game::Frame(float frameTime, bool drawn) {
    const double start = ThreadMs();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) throw std::runtime_error("the window was closed");
    }
    app->Frame(frameTime);
    device->ApplyWishes();
    if (drawn && renderer->DrawChanges()) SDL_GL_SwapWindow(window->Handle());
    if (frames == 0) SoundPlayer::OpenDevice();  // as the window host does, once the first frame is shown
    frames++;
    return ThreadMs() - start;
}

double Game::PacedFrame() {
    const double now = ClockMs();
    const double ms = Frame(static_cast<float>((now - std::exchange(lastFrameMs, now)) / 1000), true);
    const int rate = device->targetFrameRate > 0 ? device->targetFrameRate : device->refreshRate;
    // The due time moves on by one interval, 16.7 ms at a rate of 60. After a frame that overran
    // it, the current time is taken instead, so a late frame is not made up for by a burst of
    // short ones.
    nextFrameMs = std::max(nextFrameMs + 1000.0 / rate, ClockMs());
    while (preparing && ClockMs() + kPreparationStepMs < nextFrameMs) preparing = renderer->PrepareAhead();
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(nextFrameMs - ClockMs()));
    return ms;
}

double Game::SteppedFrame(bool drawn) {
    const double ms = Frame(1.0f / kSteadyRate, drawn);
    // Without this, a paced frame after a long stepped stretch would be handed all the real time
    // that the stretch took as its frame time.
    lastFrameMs = nextFrameMs = ClockMs();
    return ms;
}

void Game::Play(double seconds, int drawEvery) {
    // The count runs down to 1. Five seconds with drawEvery at 60 are 300 frames, of which 300,
    // 240, 180, 120 and 60 are drawn: the first is, the last 59 are not.
    for (long frame = std::lround(seconds * kSteadyRate); frame > 0; frame--) SteppedFrame(frame % drawEvery == 0);
}

DrawStats Game::Rehearse() {
    glEnable(GL_RASTERIZER_DISCARD);
    glEnable(GL_SCISSOR_TEST);  // for the copies
    // An empty box, since discarding stops primitives and clears but not copies between
    // framebuffers.
    glScissor(0, 0, 0, 0);
    renderer->Draw();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_RASTERIZER_DISCARD);
    return renderer->Stats();
}

Picture Game::Shot() {
    renderer->Draw();
    glFinish();
    return ReadDrawnPicture(App::GetDevice().screenSize);
}

bool Game::AcceptsTouch() {
    const PointerHandler* handler = PointerRouter::HandlerAt(App::GetDevice().screenSize / 2.0f);
    // With nothing under the middle of the screen the handler is null, and the cast of null gives
    // null, so the answer is false.
    return dynamic_cast<const JoystickBase*>(handler) != nullptr;
}

bool Game::ShowsHospital() {
    if (!autoplay::Hospital::IsLoaded()) return false;
    const GameLoadingController* loading = GameLoadingController::FindInstance();
    return !loading || loading->fadeGroup->alpha < 1;
}

// As a player's start: at the window host's pace, whose spare time before each frame makes what it will draw.
void Game::LoadHospital() {
    while (!AcceptsTouch()) {
        // A minute by count, 3600 frames; at a lower frame rate it lasts longer.
        if (frames > 60 * kSteadyRate) throw std::runtime_error("the hospital takes no touch after a minute");
        PacedFrame();
    }
    if (!autoplay::Hospital().IsComplete()) {
        throw std::runtime_error("the hospital is not finished: run wardsim-autoplay --until complete on it");
    }
}

void Game::MovePlayer(Vec3 place) {
    PlayerBehavior::Instance().GetObject().SetPosition(place);
    SnapCamera();
}

}  // namespace wardsim::bench
