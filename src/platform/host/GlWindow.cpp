/*
 * Starts SDL's video, then makes a window and its OpenGL ES context, either hidden and offscreen
 * or visible and resizable. A destructor does not run for an object whose constructor threw, so
 * each failure after StartVideo has succeeded calls Close before it throws. Close therefore copes
 * with a window or context that was never made.
 */
#include "platform/host/GlWindow.h"

#include <SDL.h>

#include <string>

#include "platform/base/Guarded.h"
#include "platform/base/MutedConsole.h"

namespace wardsim {
namespace {

void StartVideo() {
    // Lasts until the function ends, by return or by throw, so stderr is back before anyone
    // reports the error.
    const MutedConsole muted;
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Leaves SIGINT and SIGTERM with their usual effect, where SDL would turn them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Through EGL, as on a phone. GLX ends the process when it has no driver, in place of reporting it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Without overwriting, a level already set in the environment wins.
    SDL_setenv("EGL_LOG_LEVEL", "fatal", /*overwrite=*/0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw FatalError(std::string("There is no display: ") + SDL_GetError());
}

// SDL falls back on a driver that shows nothing, where a game would run unseen for ever.
bool FellBackOnNoDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    // Someone who names a driver in the environment wants it, even one that shows nothing.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

glm::ivec2 FittedToScreen(glm::ivec2 size) {
    constexpr float kRoomForTitleBar = 0.94f;
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return size;
    const Vec2 room = Vec2(screen.w, screen.h) * Vec2(1, kRoomForTitleBar) / Vec2(size);
    // The 1 means it never enlarges, and one factor for both sides keeps the shape. With 1920 by
    // 1000 usable, 540 by 960 is scaled by 940 / 960 to 529 by 940.
    return glm::round(Vec2(size) * std::min({1.0f, room.x, room.y}));
}

}  // namespace

GlWindow::GlWindow() {
    // The override priority beats an SDL_VIDEODRIVER from the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    StartVideo();
    Open("", {16, 16}, SDL_WINDOW_HIDDEN);
}

GlWindow::GlWindow(const char* title, glm::ivec2 size, bool shrinkToFit) {
    StartVideo();
    if (FellBackOnNoDisplay()) {
        Close();
        throw FatalError("There is no display to open a window on");
    }
    Open(title, shrinkToFit ? FittedToScreen(size) : size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

GlWindow::~GlWindow() { Close(); }

void GlWindow::Open(const char* title, glm::ivec2 size, unsigned flags) {
    // SDL reads these attributes while creating the window and context, so they must be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer has its own

    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (context) return;
    // Copied before Close, whose SDL calls could replace the message.
    const std::string reason = SDL_GetError();
    Close();
    throw FatalError("There is no OpenGL ES 3.0: " + reason);
}

void GlWindow::Close() {
    // The context goes before the window it was made for.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace wardsim
