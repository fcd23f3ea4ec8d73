// Draws the current App with OpenGL ES 3.0. It needs a current context for all its life, and may outlive any App.
#pragma once

#include <memory>

namespace wardsim {

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    void operator+=(DrawStats more) {
        drawCalls += more.drawCalls;
        triangles += more.triangles;
    }
};

class Renderer {
public:
    static constexpr float kFloorHeight = 0.97f;  // where shadows fall

    Renderer();
    ~Renderer();

    // Fills a framebuffer of the device's screen size (0 is the window's) with the world and the interface.
    void Draw(unsigned framebuffer = 0);
    // The same for the window, but a screen with no world whose interface has not moved since the last frame is left
    // as it is, which costs next to nothing. Returns whether it drew a new picture, to be shown. A frame that follows
    // another may be shaded by the shadows drawn for that one, which are a frame behind what moves.
    bool DrawChanges();
    DrawStats Stats() const;  // of the last frame, in all passes

    // One small piece of the work that a frame would otherwise do when it first sees something: for the time between
    // frames, while the splash shows. False once there is none left. It may leave the window's back buffer spoilt,
    // which the next picture shown paints over.
    bool PrepareAhead();

private:
    bool Paint(unsigned framebuffer, bool onlyChanges);

    struct Passes;
    std::unique_ptr<Passes> passes;
    bool rehearsed = false;
};

}  // namespace wardsim
